/*
 * Builds a tag search as text for an address or a JSON body. Each condition is rendered once, when
 * it is added, and both outputs join those pieces through Conditions, in the order of the calls.
 * The constructor supplies the first condition, so the text opens without a joining word.
 */
#include "devtools/query.h"

#include <fmt/format.h>

#include "platform/json/json.h"

namespace resonel {

using eType = QueryCondition::eType;

QueryCondition::QueryCondition(const std::string& aKey, const std::string& aValue, eType aType,
                               bool aEnforced) {
  const char* joint = aType == eType::AND ? " AND" : aType == eType::NOT ? " NOT" : "";
  // For key "a" and value "b", an enforced AND gives " AND (a:+b)" and the first condition gives "
  // (a:+b)". The leading space keeps joined terms apart.
  _mQueryStringCondition = fmt::format("{} ({}:{}{})", joint, aKey, aEnforced ? "+" : "", aValue);
}

Query::Query(const std::string& aQueryKey, const std::string& aQueryValue) {
  _mQueryConditions.emplace_back(aQueryKey, aQueryValue, eType::INITIAL, /*aEnforced=*/true);
}

void Query::And(const std::string& aKey, const std::string& aValue) {
  _mQueryConditions.emplace_back(aKey, aValue, eType::AND, /*aEnforced=*/true);
}

void Query::Not(const std::string& aKey, const std::string& aValue) {
  _mQueryConditions.emplace_back(aKey, aValue, eType::NOT, /*aEnforced=*/true);
}

std::string Query::ToString() const {
  return fmt::format("?query={}&size={}&from={}", Conditions(), _mPageSize, Count);
}

std::string Query::ToRequestBody() const {
  using platform::Json;
  const Json search = Json::Object{{"query", Conditions()}, {"fields", Json::Array{"tags.keyword"}}};
  // The fixed sort order lets "from" and "size" cut one list into pages: with Count at 60 and 30 a
  // page, the body asks for the 61st to the 90th result.
  const Json body = Json::Object{{"sort", Json::Array{Json::Object{{"id.keyword", "asc"}}}},
                                 {"query", Json::Object{{"query_string", search}}},
                                 {"size", _mPageSize},
                                 {"from", Count}};
  return body.Dump();
}

std::string Query::Conditions() const {
  std::string text;
  for (const QueryCondition& condition : _mQueryConditions) text += condition.ToString();
  return text;
}

}  // namespace resonel
