/*
 * Carries each test request to the page server over two inherited pipe ends and returns its
 * answer's fields. A request is a line with the verb and the field count, then each field framed
 * as its length, a line end, its bytes and a line end. An answer is a count line followed by that
 * many fields framed the same way, or a negative count followed by one field holding the server's
 * reason. The ends open on the first ask, and field_names tells the server the calculator's names
 * the first time it is called.
 */
#include "page_channel.h"

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "cost_model/calculator.h"

namespace abacus::web_page {
namespace {

struct Pipe {
  std::FILE* requests = nullptr;
  std::FILE* answers = nullptr;
};

// Throws where the variable is unset or fdopen fails; the variable's text is read with atoi, so a
// non-number gives descriptor 0.
std::FILE* open_end(const char* variable, const char* mode) {
  const char* number = std::getenv(variable);
  if (number == nullptr) {
    throw std::runtime_error(std::string("no page server: ") + variable +
                             " is not set; run this through page_server.py");
  }
  std::FILE* end = fdopen(std::atoi(number), mode);
  if (end == nullptr) throw std::runtime_error(std::string("cannot open ") + variable);
  return end;
}

Pipe& pipe() {
  // If either open_end throws, the static is left uninitialised and the next call tries again.
  static Pipe opened{open_end("ABACUS_PAGE_REQUESTS_FD", "wb"),
                     open_end("ABACUS_PAGE_ANSWERS_FD", "rb")};
  return opened;
}

void write_field(std::FILE* out, std::string_view field) {
  std::fprintf(out, "%zu\n", field.size());
  std::fwrite(field.data(), 1, field.size(), out);
  std::fputc('\n', out);
}

long read_number(std::FILE* in) {
  char line[32] = {};
  if (std::fgets(line, sizeof line, in) == nullptr) {
    throw std::runtime_error("the page server closed the pipe");
  }
  return std::strtol(line, nullptr, 10);
}

std::string read_field(std::FILE* in) {
  // For example, "5\nhello\n" reads as "hello"; a missing closing line end throws.
  std::string field(static_cast<std::size_t>(read_number(in)), '\0');
  if (std::fread(field.data(), 1, field.size(), in) != field.size() || std::fgetc(in) != '\n') {
    throw std::runtime_error("the page server's answer broke off");
  }
  return field;
}

template <typename Fields>
std::vector<std::string> send(std::string_view verb, const Fields& arguments) {
  Pipe& ends = pipe();
  std::fprintf(ends.requests, "%.*s %zu\n", static_cast<int>(verb.size()), verb.data(),
               static_cast<std::size_t>(std::size(arguments)));
  for (const auto& argument : arguments) write_field(ends.requests, argument);
  // Without the flush the request could stay buffered and the read below would wait for ever.
  std::fflush(ends.requests);
  const long count = read_number(ends.answers);
  if (count < 0) throw std::runtime_error("the page: " + read_field(ends.answers));
  std::vector<std::string> fields;
  for (long index = 0; index < count; ++index) fields.push_back(read_field(ends.answers));
  return fields;
}

}  // namespace

std::vector<std::string> ask(std::string_view verb,
                             std::initializer_list<std::string_view> arguments) {
  return send(verb, arguments);
}

std::vector<std::string> ask(std::string_view verb, const std::vector<std::string>& arguments) {
  return send(verb, arguments);
}

const std::vector<std::string>& field_names() {
  static const std::vector<std::string> names = [] {
    const Calculator calculator;
    std::vector<std::string> found;
    const FieldStore& fields = calculator.fields();
    for (FieldIndex field = 0; field < fields.size(); ++field) {
      found.emplace_back(fields.definition(field).name);
    }
    // The server's answer is dropped; only a refusal matters, and ask throws on that.
    ask("fields", found);
    return found;
  }();
  return names;
}

}  // namespace abacus::web_page
