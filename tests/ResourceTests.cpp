// The icon, manifest and version block, read back from build\kestrune.exe and
// build\kestrune-check.exe themselves.
#include "KestruneProcess.h"

#include <winver.h>

#include <vector>

namespace {

#pragma pack(push, 2)
// Mirrors the icon directory as an RT_GROUP_ICON resource stores it, where each entry ends in a
// WORD resource id. Packing at 2 keeps the 6-byte header and the 14-byte entries free of padding.
// Without it, the DWORD in each entry would push entries to offset 8 and round each entry up to 16
// bytes, and the fields read through reinterpret_cast would no longer line up with the resource
// bytes.
struct IconGroupEntry {
    BYTE width;
    BYTE height;
    BYTE colorCount;
    BYTE reserved;
    WORD planes;
    WORD bitCount;
    DWORD bytesInRes;
    WORD id;
};
// Only one entry is declared, so sizeof(IconGroup) is 6 + 14 = 20 bytes. That is the least a group
// with one image can take, and the test checks the resource against this size before it reads
// entries[0].
struct IconGroup {
    WORD reserved;
    WORD type;
    WORD count;
    IconGroupEntry entries[1];
};
#pragma pack(pop)

// Loads the file named by File() as a resource-only image in SetUp, so its resources can be read
// without running it. The module stays mapped until TearDown, which keeps the pointers from
// resource lookups valid while Bytes copies them.
class ExecutableResources : public testing::Test {
protected:
    // The executable, relative to the tests' folder.
    virtual const char* File() const { return "..\\kestrune.exe"; }

    // File() is virtual and is called here rather than in a constructor, so a subclass such as
    // CheckResources has its override used when gtest runs SetUp.
    void SetUp() override {
        exe = PathBesideTests(File());
        module = LoadLibraryExA(exe.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
        ASSERT_NE(nullptr, module) << exe;
    }
    // TearDown still runs after SetUp's assertion has failed, which is why module is checked for
    // null before FreeLibrary.
    void TearDown() override {
        if (module) FreeLibrary(module);
    }
    // The bytes of one resource, empty when it is missing.
    std::string Bytes(LPCSTR name, LPCSTR type, WORD language = 0) const {
        // A nonzero language asks for exactly that language through FindResourceExA, which takes
        // type and name in the opposite order to FindResourceA. Language 0 falls back to
        // FindResourceA's own choice, so a neutral-language resource cannot be asked for
        // explicitly.
        const HRSRC found = language ? FindResourceExA(module, type, name, language) : FindResourceA(module, name, type);
        if (!found) return std::string();
        // The locked pointer points into the mapped image. It is copied out with its full size, so
        // the zero bytes inside binary resources such as icon images are kept.
        const auto* data = static_cast<const char*>(LockResource(LoadResource(module, found)));
        return data ? std::string(data, SizeofResource(module, found)) : std::string();
    }
    // The file's version information as GetFileVersionInfo reads it; empty when it has none.
    std::vector<char> VersionInfo() const {
        DWORD ignored = 0;
        // The size call answers 0 when the file has no version information or the call fails. The
        // block is then emptied, which makes every later VersionValue lookup return null.
        const DWORD size = GetFileVersionInfoSizeA(exe.c_str(), &ignored);
        std::vector<char> block(size);
        if (size == 0 || !GetFileVersionInfoA(exe.c_str(), 0, size, block.data())) block.clear();
        return block;
    }
    // One value of that block, the fixed part ("\\") or another; null when it is missing.
    template <typename Value>
    static Value* VersionValue(std::vector<char>& block, const std::string& path, UINT* length = nullptr) {
        void* value = nullptr;
        UINT size = 0;
        // VerQueryValueA returns a pointer into block itself, so the caller must keep its vector
        // alive and unchanged while it uses the value. The size it reports is in bytes for binary
        // values and in characters for strings.
        if (block.empty() || !VerQueryValueA(block.data(), path.c_str(), &value, &size)) return nullptr;
        if (length != nullptr) *length = size;
        return static_cast<Value*>(value);
    }
    std::vector<std::string> Names(LPCSTR type) const {
        std::vector<std::string> names;
        // The result of EnumResourceNamesA is not checked. A type the file lacks leaves names
        // empty, and the tests' exact comparisons then report the difference.
        EnumResourceNamesA(module, type, CollectName, reinterpret_cast<LONG_PTR>(&names));
        return names;
    }
    static BOOL CALLBACK CollectName(HMODULE, LPCSTR, LPSTR name, LONG_PTR param) {
        auto* names = reinterpret_cast<std::vector<std::string>*>(param);
        // Integer ids arrive as pointers with only the low word set, so they are written as "#"
        // plus the number; manifest id 1, for example, becomes "#1". Returning TRUE keeps the
        // enumeration going.
        names->push_back(IS_INTRESOURCE(name) ? "#" + std::to_string(reinterpret_cast<ULONG_PTR>(name)) : name);
        return TRUE;
    }

    Text exe;
    HMODULE module = nullptr;
};

TEST_F(ExecutableResources, IconGroupDefaultIconHoldsOne32x32ImageOf24Bits) {
    // The whole list is compared, so a second icon group of any name fails the test.
    EXPECT_EQ(std::vector<std::string>{"DEFAULT_ICON"}, Names(RT_GROUP_ICON));
    const std::string group = Bytes("DEFAULT_ICON", RT_GROUP_ICON);
    ASSERT_GE(group.size(), sizeof(IconGroup));
    const auto* directory = reinterpret_cast<const IconGroup*>(group.data());
    // In this directory, type 1 marks icons, while 2 would mark cursors.
    EXPECT_EQ(1, directory->type);
    ASSERT_EQ(1, directory->count);
    const IconGroupEntry& entry = directory->entries[0];
    EXPECT_EQ(32, entry.width);
    EXPECT_EQ(32, entry.height);
    EXPECT_EQ(24, entry.bitCount);

    // entry.id is the integer id of the RT_ICON resource that holds this image's bytes.
    const std::string image = Bytes(MAKEINTRESOURCEA(entry.id), RT_ICON);
    ASSERT_GE(image.size(), sizeof(BITMAPINFOHEADER));
    const auto* header = reinterpret_cast<const BITMAPINFOHEADER*>(image.data());
    EXPECT_EQ(32, header->biWidth);
    // The header's height counts the colour rows and the mask rows together: 32 + 32 = 64.
    EXPECT_EQ(64, header->biHeight) << "colour and mask";
    EXPECT_EQ(24, header->biBitCount);
    // The size the directory records must match the RT_ICON resource exactly.
    EXPECT_EQ(entry.bytesInRes, image.size());
}

TEST_F(ExecutableResources, ManifestBindsCommonControls6AndAsksNoElevation) {
    EXPECT_EQ(std::vector<std::string>{"#1"}, Names(RT_MANIFEST)) << "one manifest for the process";
    const std::string manifest = Bytes(MAKEINTRESOURCEA(1), RT_MANIFEST);
    const std::size_t dependency = manifest.find("<dependentAssembly>");
    ASSERT_NE(std::string::npos, dependency) << manifest;
    // If the closing tag is missing, the second find gives npos and the length wraps to a huge
    // value. substr clamps that value, so bound then runs to the end of the manifest. Searching
    // only within bound ties the attributes to the dependent assembly and not to other parts of
    // the manifest.
    const std::string bound = manifest.substr(dependency, manifest.find("</dependentAssembly>") - dependency);
    for (const char* attribute : {"name=\"Microsoft.Windows.Common-Controls\"", "version=\"6.0.0.0\"",
                                  "processorArchitecture=\"x86\"", "publicKeyToken=\"6595b64144ccf1df\""}) {
        EXPECT_NE(std::string::npos, bound.find(attribute)) << attribute;
    }
    EXPECT_NE(std::string::npos, manifest.find("<requestedExecutionLevel level=\"asInvoker\""));
    // This is a plain text search, so the word anywhere in the manifest fails the test.
    EXPECT_EQ(std::string::npos, manifest.find("requireAdministrator"));
}

// The first element that opens with "<" + opening (a name, with attributes if given), up to
// its closing tag; empty when there is none.
std::string Element(const std::string& manifest, const std::string& opening) {
    // Matching is by prefix. For example, "<dpiAware" also matches "<dpiAwareness", so looking up
    // dpiAware finds the right element only when it comes first in the text.
    const std::size_t start = manifest.find("<" + opening);
    if (start == std::string::npos) return std::string();
    // The closing tag uses the bare name: "application xmlns=..." gives "application".
    const std::string name = opening.substr(0, opening.find(' '));
    const std::size_t end = manifest.find("</" + name + ">", start);
    // The result runs from the opening "<" up to, but not including, the closing tag, so
    // "<a>x</a>" gives "<a>x". This is why the expected texts below end with the element's
    // content.
    return end == std::string::npos ? std::string() : manifest.substr(start, end - start);
}

TEST_F(ExecutableResources, ManifestDeclaresPerMonitorDpiAwarenessAndTheSupportedSystems) {
    const std::string manifest = Bytes(MAKEINTRESOURCEA(1), RT_MANIFEST);
    const std::string settings = Element(manifest, "windowsSettings");
    ASSERT_FALSE(settings.empty()) << manifest;
    // Passes only when the whole windowsSettings text lies inside the asm.v3 application element.
    EXPECT_NE(std::string::npos, Element(manifest, "application xmlns=\"urn:schemas-microsoft-com:asm.v3\"").find(settings));
    EXPECT_EQ("<dpiAware xmlns=\"http://schemas.microsoft.com/SMI/2005/WindowsSettings\">true/pm",
              Element(settings, "dpiAware"));
    EXPECT_EQ("<dpiAwareness xmlns=\"http://schemas.microsoft.com/SMI/2016/WindowsSettings\">PerMonitorV2, PerMonitor",
              Element(settings, "dpiAwareness"));

    const std::string compatibility = Element(manifest, "compatibility xmlns=\"urn:schemas-microsoft-com:compatibility.v1\"");
    ASSERT_FALSE(compatibility.empty()) << manifest;
    const struct {
        const char* system;
        const char* id;
    } systems[] = {{"Windows 7", "{35138b9a-5d96-4fbd-8e2d-a2440225f93a}"},
                   {"Windows 8", "{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}"},
                   {"Windows 8.1", "{1f676c76-80e1-4239-95bb-83d0f6d0da78}"},
                   {"Windows 10 and 11", "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"}};
    // Each id must appear as a self-closed supportedOS element with exactly this spelling. The
    // label only names the system that fails.
    for (const auto& system : systems) {
        EXPECT_NE(std::string::npos, compatibility.find(std::string("<supportedOS Id=\"") + system.id + "\"/>"))
            << system.system;
    }
}

TEST_F(ExecutableResources, VersionBlockIsChinesePrcWithVersion1000AndProductName) {
    // An explicit language goes through FindResourceExA, so this passes only if a copy in that
    // exact language exists.
    EXPECT_FALSE(Bytes(MAKEINTRESOURCEA(1), RT_VERSION, MAKELANGID(LANG_CHINESE, SUBLANG_CHINESE_SIMPLIFIED)).empty())
        << "the version resource is in Chinese (PRC)";

    std::vector<char> block = VersionInfo();
    ASSERT_FALSE(block.empty());
    // The path "\\" returns the VS_FIXEDFILEINFO part of the block.
    const auto* fixed = VersionValue<VS_FIXEDFILEINFO>(block, "\\");
    ASSERT_NE(nullptr, fixed);
    // The MS word holds the major and minor numbers as its high and low halves, so 0x00010000 is
    // 1.0. A zero LS word adds .0.0, giving 1.0.0.0.
    EXPECT_EQ(0x00010000u, fixed->dwFileVersionMS);
    EXPECT_EQ(0u, fixed->dwFileVersionLS);
    EXPECT_EQ(0x00010000u, fixed->dwProductVersionMS);
    EXPECT_EQ(0u, fixed->dwProductVersionLS);
    EXPECT_EQ(static_cast<DWORD>(VFT_APP), fixed->dwFileType);

    UINT length = 0;
    const auto* translation = VersionValue<WORD>(block, "\\VarFileInfo\\Translation", &length);
    ASSERT_NE(nullptr, translation);
    // Here length is in bytes. Each translation is a WORD language followed by a WORD code page,
    // so 4 bytes means one pair.
    ASSERT_EQ(4u, length) << "one language";
    EXPECT_EQ(0x0804, translation[0]);
    EXPECT_EQ(936, translation[1]);

    for (const char* name : {"FileDescription", "ProductName", "Comments", "FileVersion", "ProductVersion"}) {
        // The table key 080403a8 is that pair in hex: 0x0804, then 936 = 0x3a8.
        const char* value = VersionValue<char>(block, std::string("\\StringFileInfo\\080403a8\\") + name);
        ASSERT_NE(nullptr, value) << name;
        const bool isVersion = std::string(name).find("Version") != std::string::npos;
        EXPECT_EQ(Text(isVersion ? "1.0.0.0" : "Kestrune"), Text(value)) << name;
    }
}

// Only its own test runs against the check executable; the base fixture's tests are not repeated
// for it.
class CheckResources : public ExecutableResources {
protected:
    const char* File() const override { return "..\\kestrune-check.exe"; }
};

TEST_F(CheckResources, SameIconAndVersionWithItsOwnDescriptionAndNoElevation) {
    EXPECT_EQ(std::vector<std::string>{"DEFAULT_ICON"}, Names(RT_GROUP_ICON));
    const std::string manifest = Bytes(MAKEINTRESOURCEA(1), RT_MANIFEST);
    EXPECT_NE(std::string::npos, manifest.find("<requestedExecutionLevel level=\"asInvoker\"")) << manifest;

    // The block is not checked for emptiness here. An empty block makes VersionValue return null,
    // which the assertion below catches.
    std::vector<char> block = VersionInfo();
    const auto* fixed = VersionValue<VS_FIXEDFILEINFO>(block, "\\");
    ASSERT_NE(nullptr, fixed);
    EXPECT_EQ(0x00010000u, fixed->dwFileVersionMS);
    EXPECT_EQ(0u, fixed->dwFileVersionLS);
    const struct {
        const char* name;
        const char* value;
    } texts[] = {{"FileDescription", "Kestrune check"}, {"ProductName", "Kestrune"},
                 {"OriginalFilename", "kestrune-check.exe"}, {"FileVersion", "1.0.0.0"}};
    for (const auto& text : texts) {
        const char* value = VersionValue<char>(block, std::string("\\StringFileInfo\\080403a8\\") + text.name);
        ASSERT_NE(nullptr, value) << text.name;
        EXPECT_EQ(Text(text.value), Text(value)) << text.name;
    }
}

}  // namespace
