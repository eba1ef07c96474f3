#pragma once

#include <string>
#include <vector>

namespace resonel {

// One bracketed term of a search.
class QueryCondition {
 public:
  enum class eType { INITIAL, AND, NOT };

  QueryCondition(const std::string& aKey, const std::string& aValue, eType aType, bool aEnforced);

  const std::string& ToString() const { return _mQueryStringCondition; }

 private:
  std::string _mQueryStringCondition;
};

// A search over tags, one page at a time. Keys and values are taken as search syntax, as they stand.
class Query {
 public:
  Query(const std::string& aQueryKey, const std::string& aQueryValue);

  int Total = 0;
  int Count = 0;  // how many results to skip

  int PageSize() const { return _mPageSize; }
  void And(const std::string& aKey, const std::string& aValue);
  void Not(const std::string& aKey, const std::string& aValue);

  // As the query part of an address, and as a JSON body.
  std::string ToString() const;
  std::string ToRequestBody() const;

 private:
  std::string Conditions() const;

  std::vector<QueryCondition> _mQueryConditions;
  int _mPageSize = 30;
};

}  // namespace resonel
