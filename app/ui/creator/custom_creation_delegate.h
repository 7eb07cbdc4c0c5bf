#pragma once

// How a child creator tells the creator that opened it what it stored: a new item of its kind, or
// a change (an edit, or a write that gave nothing back). Every report has an empty default, so a
// parent hears only what it asks for.

#include "app/universal/forward.h"

namespace velmora {

class CustomCreationDelegate {
public:
  virtual ~CustomCreationDelegate() = default;
  virtual void didCreate(const UVLSpell& /*spell*/) {}
  virtual void didCreate(const UVLEldritchInvocation& /*invocation*/) {}
  virtual void didUpdateChildObject() {}
};

} // namespace velmora
