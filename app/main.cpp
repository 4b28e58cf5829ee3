/*
 * Passes the arguments after the program name to run_cli and exits with its result.
 */
#include <iostream>
#include <string>
#include <vector>

#include "app/Cli.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  return app::run_cli(args, std::cout, std::cerr);
}
