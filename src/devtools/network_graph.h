#pragma once

#include <vector>

namespace resonel {

// The figures of a graph of response times.
struct NetworkGraph {
  int _mMaxArchivedResponseCount = 30;
  std::vector<float> _mResponseValueArchive;
  float _mMaxValue = 0;
};

}  // namespace resonel
