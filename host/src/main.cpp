/*
 * Hands control to the host and returns its exit code.
 */
#include "velmora/host/host.hpp"

int main() { return velmora::host::run(); }
