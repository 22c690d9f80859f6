// Adds one to the number it is given; with the largest 64-bit number that is signed overflow,
// which the undefined-behaviour checks must report and end the process on.
#include <cstdio>
#include <cstdlib>

int main(int argc, char **argv)
{
    long long number = argc > 1 ? std::strtoll(argv[1], nullptr, 10) : 0;
    number += 1;
    std::printf("%lld\n", number);
    return 0;
}
