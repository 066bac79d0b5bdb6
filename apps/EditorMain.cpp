#include "editor/commands/Commands.h"

int main(int argc, char** argv) { return vantoro::RunEditorCommandLine(argc, argv); }
