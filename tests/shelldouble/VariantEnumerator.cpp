/*
 * Implements IEnumVARIANT over a Listing that an enumerator and its clones share read-only, each
 * with its own position. Next hands the copying to Fetch, then counts the call, runs the listing's
 * duringNext hook with that count, and records the call when a log is set. source is held only so
 * the enumerated object stays alive while the enumerator does.
 */
#include "VariantEnumerator.h"

#include "ComObject.h"

#include <string>
#include <utility>

namespace {

class VariantEnumerator final : public ComObject<IEnumVARIANT> {
public:
    VariantEnumerator(std::shared_ptr<const Listing> listing, size_t position, ComPtr<IUnknown> source,
                      std::shared_ptr<CallLog> log)
        : listing_(std::move(listing)), position_(position), source_(std::move(source)), log_(std::move(log)) {}

    HRESULT STDMETHODCALLTYPE Next(ULONG count, VARIANT* elements, ULONG* fetched) override {
        const HRESULT hr = Fetch(count, elements, fetched);
        ++nextCalls_;
        // The hook runs after the copy, so it sees the position after this Next. The count belongs
        // to this enumerator; a clone starts again from 0.
        if (listing_->duringNext) listing_->duringNext(nextCalls_);
        if (log_) {
            RecordedCall call;
            call.member = L"Next";
            call.argTypes.push_back(VT_UI4);
            call.args.push_back(std::to_wstring(count));
            call.result = hr;
            log_->Add(std::move(call));
        }
        return hr;
    }

    HRESULT STDMETHODCALLTYPE Skip(ULONG count) override {
        // position_ is clamped by Fetch and Skip and reset to 0 by Reset, so it never exceeds the
        // element count and left cannot wrap.
        const size_t left = listing_->elements.size() - position_;
        const size_t skipped = count < left ? count : left;
        position_ += skipped;
        // For example, with 5 elements at position 3, Skip(4) moves to 5 and returns S_FALSE.
        return skipped == count ? S_OK : S_FALSE;
    }

    HRESULT STDMETHODCALLTYPE Reset() override {
        position_ = 0;
        return S_OK;
    }

    HRESULT STDMETHODCALLTYPE Clone(IEnumVARIANT** copy) override {
        if (copy == nullptr) return E_POINTER;
        *copy = new VariantEnumerator(listing_, position_, source_, log_);
        return S_OK;
    }

private:
    HRESULT Fetch(ULONG count, VARIANT* elements, ULONG* fetched) {
        if (fetched != nullptr) *fetched = 0;
        // A null fetched is allowed only when exactly one element is asked for.
        if (elements == nullptr || (fetched == nullptr && count != 1)) return E_POINTER;
        ULONG done = 0;
        bool reporting = false;
        // Elements are written over without being cleared first, as enumerators commonly do:
        // what the caller left in them is the caller's to clear.
        while (done < count && position_ < listing_->elements.size()) {
            VARIANT* element = &elements[done];
            VariantInit(element);
            const HRESULT hr = VariantCopy(element, VariantValue::Source(listing_->elements[position_].Get()));
            if (FAILED(hr)) return hr;
            // Reaching codeAt ends this Next after that element, even if more were asked. For
            // example, with 4 elements and codeAt 1, Next(3) from 0 copies elements 0 and 1, sets
            // fetched to 2 and returns code; the following Next resumes at 2.
            reporting = position_ == listing_->codeAt;
            ++position_;
            ++done;
            if (reporting) break;
        }
        if (fetched != nullptr) *fetched = done;
        if (reporting) return listing_->code;
        // Running out before count gives S_FALSE with fetched below count; at the end, that is 0.
        return done == count ? S_OK : S_FALSE;
    }

    std::shared_ptr<const Listing> listing_;
    size_t position_;
    ComPtr<IUnknown> source_;
    std::shared_ptr<CallLog> log_;
    int nextCalls_ = 0;
};

}  // namespace

ComPtr<IEnumVARIANT> CreateVariantEnumerator(Listing listing, ComPtr<IUnknown> source,
                                             std::shared_ptr<CallLog> log) {
    return ComPtr<IEnumVARIANT>::Adopt(new VariantEnumerator(std::make_shared<const Listing>(std::move(listing)), 0,
                                                             std::move(source), std::move(log)));
}
