// brimble: the game in a window. Until the window exists it says so.
#include <cstdio>

int main() {
    std::puts("brimble: the window is not built yet; run build/release/brimble-sim");
    return 0;
}
