// References are let go of outside the lock: a destructor may register or unregister.
#include "platform/managers/ObjectList.h"

#include <algorithm>

namespace zel {

ObjectList::~ObjectList() { ReleaseAll(); }

void ObjectList::Register(I_Unknown* inObject) {
  if (inObject == nullptr) return;
  std::lock_guard<std::mutex> guard(mLock);
  if (std::find(mObjects.begin(), mObjects.end(), inObject) != mObjects.end()) return;
  mObjects.push_back(inObject);
  inObject->AddRef();
}

bool ObjectList::Unregister(I_Unknown* inObject) {
  {
    std::lock_guard<std::mutex> guard(mLock);
    auto found = std::find(mObjects.begin(), mObjects.end(), inObject);
    if (found == mObjects.end()) return false;
    mObjects.erase(found);
  }
  inObject->Release();
  return true;
}

void ObjectList::ReleaseAll(void (*inFirst)(I_Unknown*) noexcept) noexcept {
  for (;;) {
    std::vector<I_Unknown*> taken;
    {
      std::lock_guard<std::mutex> guard(mLock);
      if (mObjects.empty()) return;
      taken.swap(mObjects);
    }
    for (I_Unknown* object : taken) {
      if (inFirst != nullptr) inFirst(object);
      object->Release();
    }
  }
}

size_t ObjectList::get_Count() const {
  std::lock_guard<std::mutex> guard(mLock);
  return mObjects.size();
}

bool ObjectList::Contains(const I_Unknown* inObject) const {
  std::lock_guard<std::mutex> guard(mLock);
  return std::find(mObjects.begin(), mObjects.end(), inObject) != mObjects.end();
}

}  // namespace zel
