#include <cstdio>

int main(int argc, char** argv) {
    std::puts("ztgames: the connection check arrives with the server connection stack.");
    return 0;
}
