/*
 * Hands the arguments to statedumpMain and exits with its status.
 */
#include "statedump.h"

int main(int argc, char** argv) {
  return statedumpMain(argc, argv);
}
