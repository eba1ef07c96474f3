/*
 * Reads JSON text into a tree of Json values and writes a tree back as compact text. The library's
 * parser reports what it reads as events, and TreeBuilder puts the values straight into the
 * innermost open container. A syntax error leaves the library's call as a JsonError. The lenient
 * route first rewrites single quotes; the strict one takes the text as it stands, notes the first
 * fault, reads to the end and then throws OneWayError with that fault and the tree it kept.
 * Dumping recurses through the tree and appends to one shared string.
 */
#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/json/json.h"

namespace resonel::platform {
namespace {

// Rewrites 'single-quoted' strings in the standard form and leaves everything else as it is.
std::string WithDoubleQuotes(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  char open_quote = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    // Within a string only the kind of quote that opened it can close it, so the apostrophe in
    // "it's" is plain text. Outside, either kind opens one.
    if (open_quote ? c == open_quote : c == '"' || c == '\'') {
      open_quote = open_quote ? 0 : c;
      out += '"';
    } else if (open_quote && c == '\\' && i + 1 < text.size()) {
      // The escaped character is consumed here, so that an escaped quote cannot end the string.
      // JSON has no escape for an apostrophe, so 'it\'s' becomes "it's", while \n keeps its
      // backslash.
      if (text[++i] != '\'') out += '\\';
      out += text[i];
    } else {
      // A bare double quote gets here only within a single-quoted string, and needs an escape now:
      // 'say "hi"' becomes "say \"hi\"".
      if (c == '"') out += '\\';
      out += c;
    }
  }
  return out;
}

constexpr int64_t kLargestExact = int64_t{1} << 53;  // a double carries every integer up to it

class TreeBuilder final : public nlohmann::json::json_sax_t {
 public:
  // A strict builder notes the first fault of OneWayError's and reads on without what is at fault.
  explicit TreeBuilder(bool strict) : strict_(strict) {}

  Json TakeRoot() { return std::move(root_); }
  const std::string& fault() const { return fault_; }
  void Fault(std::string what) {
    if (fault_.empty()) fault_ = std::move(what);
  }

  bool null() override { return Add(nullptr); }
  bool boolean(bool flag) override { return Add(flag); }
  bool number_integer(int64_t number) override {
    return AddNumber(number, number < -kLargestExact || number > kLargestExact);
  }
  bool number_unsigned(uint64_t number) override {
    return number <= INT64_MAX ? AddNumber(static_cast<int64_t>(number), number > kLargestExact)
                               : AddNumber(static_cast<double>(number), true);
  }
  // Also of digits alone that are too many for 64 bits.
  bool number_float(double number, const std::string& text) override {
    return AddNumber(number, text.find_first_of(".eE") == text.npos);
  }
  bool string(std::string& text) override { return Add(std::move(text)); }
  bool binary(binary_t&) override { return false; }
  bool start_object(size_t) override { return Open(Json::Object()); }
  bool start_array(size_t) override { return Open(Json::Array()); }
  bool end_object() override { return Close(); }
  bool end_array() override { return Close(); }
  bool key(std::string& key) override {
    // While something is being skipped, open_.back() is not the object that this key belongs to,
    // so the key is not looked up.
    if (strict_ && skipped_ == 0 && open_.back()->Find(key)) {
      Fault(fmt::format("The key \"{}\" is named twice.", key.substr(0, 64)));
      skip_next_ = true;  // the first stays
    }
    key_ = std::move(key);
    return true;
  }
  bool parse_error(size_t position, const std::string&, const nlohmann::json::exception&) override {
    // The library's own message quotes the input, which may hold a secret.
    throw JsonError(fmt::format("The text is not valid JSON at byte {}.", position));
  }

 private:
  // Returns where the value now lives, so that Open can keep a pointer to a container and fill it
  // in place.
  Json& Place(Json value) {
    if (open_.empty()) return root_ = std::move(value);
    Json& parent = *open_.back();
    return parent.IsArray() ? parent.AsArray().emplace_back(std::move(value))
                            : parent.Set(std::move(key_), std::move(value));
  }
  // Whether the next value is left out.
  bool Skips() { return skipped_ > 0 || std::exchange(skip_next_, false); }
  bool Add(Json value) {
    if (!Skips()) Place(std::move(value));
    return true;
  }
  bool AddNumber(Json number, bool inexact) {
    if (strict_ && inexact) {
      Fault("An integer is beyond what JSON carries exactly, 2^53.");
      // The null keeps the place: a strict read of [1, 9007199254740993, 3] still gives three
      // items, with null in the middle.
      number = nullptr;
    }
    return Add(std::move(number));
  }
  bool Open(Json container) {
    // The size counts the containers around this one. A lenient read accepts kMaxDepth levels and
    // throws at the next; a strict one already faults the container at level kMaxDepth.
    const bool too_deep = open_.size() == Json::kMaxDepth - (strict_ ? 1 : 0);
    // Skips() must be asked first, because it also clears skip_next_. Behind too_deep it might not
    // run, and a later value would be left out instead.
    if (Skips() || too_deep) {
      if (too_deep && !strict_) throw JsonError("The JSON is nested too deeply.");
      if (too_deep) Fault(fmt::format("The JSON is nested too deeply: {} levels or more.", Json::kMaxDepth));
      // Counts nested containers too, so that Close knows when the skipped part ends. For a
      // repeated key with the value {"b":[1]} it goes 1, 2, 1, 0.
      ++skipped_;
    } else {
      open_.push_back(&Place(std::move(container)));
    }
    return true;
  }
  bool Close() {
    if (skipped_ > 0) {
      --skipped_;
    } else {
      open_.pop_back();
    }
    return true;
  }

  bool strict_;
  Json root_;
  std::vector<Json*> open_;  // only the innermost grows, so the others stay where they are
  std::string key_;
  std::string fault_;
  size_t skipped_ = 0;  // containers open within what is left out
  bool skip_next_ = false;
};

void DumpString(const std::string& text, std::string& out) {
  const auto plain = [](char c) { return c >= ' ' && c <= '~' && c != '"' && c != '\\'; };
  // Printable ASCII without a quote or backslash needs no escapes and is copied as it is. Other
  // text goes to the library, which puts a replacement character for invalid UTF-8 rather than
  // throwing.
  if (std::ranges::all_of(text, plain)) {
    out.append(1, '"').append(text).append(1, '"');
  } else {
    out += nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  }
}

Json ParseStandard(std::string_view text, bool strict = false) {
  // The library would take a NUL byte for the end of the text.
  if (text.find('\0') != text.npos) throw JsonError("The text is not valid JSON: it holds a NUL byte.");
  TreeBuilder builder(strict);
  // The library passes over a byte-order mark.
  if (strict && text.starts_with("\xEF\xBB\xBF")) builder.Fault("The text begins with a byte-order mark.");
  nlohmann::json::sax_parse(text, &builder);
  if (!builder.fault().empty()) throw OneWayError(builder.fault(), builder.TakeRoot());
  return builder.TakeRoot();
}

}  // namespace

Json Json::Parse(std::string_view text) {
  // The rewritten string is a temporary that lives until ParseStandard has returned, so the view
  // of it stays valid throughout.
  return ParseStandard(text.find('\'') == text.npos ? text : WithDoubleQuotes(text));
}

Json Json::ParseOneWay(std::string_view text) { return ParseStandard(text, /*strict=*/true); }

std::optional<Json> Json::TryParse(std::string_view text) {
  try {
    return Parse(text);
  } catch (const JsonError&) {
    return std::nullopt;
  }
}

std::string Json::Dump() const {
  std::string out;
  DumpTo(out);
  return out;
}

void Json::DumpTo(std::string& out) const {
  const char* separator = "";
  if (IsObject()) {
    out += '{';
    for (const auto& [key, member] : AsObject()) {
      out += std::exchange(separator, ",");
      DumpString(key, out);
      out += ':';
      member.DumpTo(out);
    }
    out += '}';
  } else if (IsArray()) {
    out += '[';
    for (const Json& item : AsArray()) {
      out += std::exchange(separator, ",");
      item.DumpTo(out);
    }
    out += ']';
  } else if (IsString()) {
    DumpString(AsString(), out);
  } else if (IsInt()) {
    // Integers are taken before other numbers, so that one beyond 2^53 keeps all its digits.
    out += fmt::format_int(AsInt()).c_str();
  } else if (IsNumber()) {
    // The library writes 1.0 with its fraction, so it reads back as a double, and writes NaN and
    // the infinities as null.
    out += nlohmann::json(AsDouble()).dump();
  } else if (IsBool()) {
    out += AsBool() ? "true" : "false";
  } else {
    out += "null";
  }
}

}  // namespace resonel::platform
