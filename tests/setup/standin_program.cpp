// Stands in for a deliverable that is not built yet: a versioned program that does nothing.
int main() {
    return 0;
}
