// The process entry of a program built on the dialog platform.
#include "platform/afx_winapp.h"

int main(int argc, char** argv) { return vestro::AfxWinMain(argc, argv); }
