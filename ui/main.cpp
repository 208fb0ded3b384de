// The program's entry point.
#include <cstdio>

int main() {  // not built yet
  std::puts("Morvane");
  return 0;
}
