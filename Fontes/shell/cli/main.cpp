#include <cstdio>

int main() {
  std::puts("versalto-cli");
  return 0;
}
