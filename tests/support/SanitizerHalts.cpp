// A program with undefined behaviour that returns 0 if it is allowed to go
// on: the sanitizer build must stop it at the signed overflow instead.
#include <climits>
#include <cstdio>

int main(int argc, char** /*argv*/) {
  // argc keeps the compiler from folding the overflow away.
  const int sum = INT_MAX - 1 + argc + argc;
  std::printf("went on after the overflow: %d\n", sum);
  return 0;
}
