#include <cstdio>

int main()
{
    std::puts("pegsolitaire: the game window is not built yet.");
    return 0;
}
