// brimble-sim: the game headless. The commands are added as the game grows.
#include <cstdio>

int main() {
    std::puts("brimble-sim: not playable yet");
    return 0;
}
