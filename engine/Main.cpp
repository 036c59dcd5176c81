// The executable: everything it does lives in the game library.
#include "engine/Program.h"

int main() {
    Program program;
    return program.Run();
}
