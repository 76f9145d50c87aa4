#pragma once

// The pipe to the page server (page_server.py), which plays real input into
// the built page in Chromium and reads it back. The test program is started
// by the server, which names the pipe's two ends in ABACUS_PAGE_REQUESTS_FD
// and ABACUS_PAGE_ANSWERS_FD.

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace abacus::web_page {

// Sends one request and waits for its answer's fields. Throws
// std::runtime_error, with the server's reason, where the page could not do
// what was asked, and where there is no server.
std::vector<std::string> ask(std::string_view verb,
                             std::initializer_list<std::string_view> arguments = {});
std::vector<std::string> ask(std::string_view verb, const std::vector<std::string>& arguments);

// The calculator's field names, in its order: the order of a snapshot's
// texts. The server is told them once.
const std::vector<std::string>& field_names();

}  // namespace abacus::web_page
