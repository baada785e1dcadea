// The floor for kestrune-check's time: a console program that ends at once, so the difference
// is the check's own work rather than Wine's cost of starting a process.
int main() {
    return 0;
}
