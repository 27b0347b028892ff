// Entry point (the terminal is being wired up).
int main() { return 2; }
