#pragma once

#include <algorithm>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/ref.h"

namespace resonel {

// Lends out objects or components again instead of making new ones. The scene owns them; the pool destroys
// none.
template <typename T>
class Pool {
 public:
  using CreateItemFunction = std::function<Ref<T>()>;
  using CreateItemWithArguments = std::function<Ref<T>(const std::string& arg)>;
  // Puts the item to rest, and says whether it may be lent again.
  using ReleaseItemFunction = std::function<bool(T& aArg)>;

  Pool(CreateItemFunction aCreateItem, ReleaseItemFunction aRemoveItem)
      : _mCreateItemDelegate(std::move(aCreateItem)), _mRemoveItemDelegate(std::move(aRemoveItem)) {}
  Pool(CreateItemWithArguments aCreateItem, ReleaseItemFunction aReleaseItem)
      : _mCreateItemWithArgsDelegate(std::move(aCreateItem)), _mRemoveItemDelegate(std::move(aReleaseItem)) {}

  // The item that has been idle longest, or else a new one. Missing when that item was destroyed meanwhile,
  // or when the pool was made with the other kind of create function.
  Ref<T> Borrow() { return Lend(_mCreateItemDelegate); }
  Ref<T> Borrow(const std::string& name) { return Lend(_mCreateItemWithArgsDelegate, name); }

  // An item that is idle already stays queued once, so that no two borrowers get it.
  void Release(Ref<T> aValue) {
    if (!aValue || std::ranges::count(_mPendingQueue, aValue) > 0) return;
    const bool reusable = _mRemoveItemDelegate(*aValue);
    if (const auto lent = std::ranges::find(_mActiveList, aValue); lent != _mActiveList.end()) {
      _mActiveList.erase(lent);
    }
    if (!reusable) {
      Log::Error("Pool::Release function did not return true - retaining item!");
    } else if (std::ranges::count(_mActiveList, aValue) == 0) {
      _mPendingQueue.push_back(aValue);
    }
  }

 private:
  Ref<T> Lend(const auto& create, const auto&... arguments) {
    if (_mPendingQueue.empty()) _mPendingQueue.push_back(create ? create(arguments...) : nullptr);
    const Ref<T> item = _mPendingQueue.front();
    _mPendingQueue.pop_front();
    std::erase(_mActiveList, Ref<T>());  // those destroyed while lent never come back
    if (item) _mActiveList.push_back(item);
    return item;
  }

  CreateItemFunction _mCreateItemDelegate;
  CreateItemWithArguments _mCreateItemWithArgsDelegate;
  ReleaseItemFunction _mRemoveItemDelegate;
  std::deque<Ref<T>> _mPendingQueue;
  std::vector<Ref<T>> _mActiveList;
};

}  // namespace resonel
