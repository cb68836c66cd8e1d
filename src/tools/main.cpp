// zelq-tool: the command-line front end of ZELQ (test data, registration).
#include <iostream>
#include <string>
#include <vector>

#include "tools/tool_command.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  return zelq::tools::RunZelqTool(args, std::cout, std::cerr);
}
