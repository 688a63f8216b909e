#include "bench/stress.h"

int main() { return stress_runtime() ? 0 : 1; }
