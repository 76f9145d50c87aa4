/*
 * Hands the whole program to run_page and returns its result.
 */
#include "web_window/startup.h"

int main() {
  return abacus::run_page();
}
