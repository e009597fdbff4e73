// The end-to-end build of the host: the same host, plus a script from VELMORA_TEST_SCRIPT (a file)
// run in the page and a message handler that prints what the script reports. Tests only.
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "velmora/host/host.hpp"

int main() {
  velmora::host::RunOptions options;
  if (const char* path = std::getenv("VELMORA_TEST_SCRIPT")) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    options.testScript = text.str();
  }
  return velmora::host::run(options);
}
