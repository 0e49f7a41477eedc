/*
 * Checks the class and name registries behind object creation by name. Test classes are registered
 * during static initialisation, either through the RegisterActor and RegisterResource helpers or
 * by hand. The tests then create objects by actor name, resource key or type name and compare the
 * registry sizes before and after. Each created object is a new instance separate from the stored
 * prototype, and the caller deletes it.
 */
#include <gtest/gtest.h>

#include <new>
#include <set>

#include "engine/core/object.h"

namespace {

class CTestWalker : public CActor {
 public:
  // Each prototype makes fresh instances through CreateObject. With nothrow new, an allocation
  // failure gives null instead of throwing.
  CObject* CreateObject() const override { return new (std::nothrow) CTestWalker; }
};
class CTestFlyer : public CActor {
 public:
  CObject* CreateObject() const override { return new (std::nothrow) CTestFlyer; }
};
// Registered by name as an actor but not an actor: creation must refuse it.
class CTestNotActor : public CObject {
 public:
  CObject* CreateObject() const override { return new (std::nothrow) CTestNotActor; }
};
class CTestRes : public CRes {
 public:
  CObject* CreateObject() const override { return new (std::nothrow) CTestRes; }
};

const RegisterActor<CTestWalker> kRegWalker("testwalker");
const RegisterActor<CTestFlyer> kRegFlyer("testflyer");
// Registers one class under a second actor name; both names must create a CTestFlyer.
const RegisterActor<CTestFlyer> kRegFlyer2("testflyer2");
const RegisterResource<CTestRes> kRegResA("testres");
// Registers one resource class under three keys.
const RegisterResource<CTestRes> kRegResB("testres_back");
const RegisterResource<CTestRes> kRegResC("testres_front");

// Puts a non-actor into the actor name registry by calling the two registration steps directly.
// The typed helper is not used, so nothing stops the wrong base class.
struct NotActorRegistration {
  NotActorRegistration() {
    RegisterPrototype(new CTestNotActor);
    RegisterActorName(GetActorNameRegistry(), "testnotactor", typeid(CTestNotActor));
  }
} kRegNotActor;

// Snapshot of the three registry sizes. The defaulted equality lets a test compare before and
// after in one check.
struct Sizes {
  size_t classes, actors, keys;
  bool operator==(const Sizes&) const = default;
};
Sizes Current() {
  return {GetClassRegistry().Size(), GetActorNameRegistry().size(), GetResourceKeyRegistry().size()};
}

}  // namespace

TEST(Registry, ActorNamesMakeTheirClassAndCaseMatters) {
  struct Case {
    const char* name;
    const std::type_info* type;  // null: nothing is made
  } cases[] = {
      {"testwalker", &typeid(CTestWalker)},
      {"testflyer", &typeid(CTestFlyer)},
      {"testflyer2", &typeid(CTestFlyer)},
      {"TestWalker", nullptr},
      {"testwalker ", nullptr},
      {"", nullptr},
      {"testnotactor", nullptr},  // wrong base: checked down-cast yields null
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CActor* actor = NewActorByName(c.name);
    if (!c.type) {
      EXPECT_EQ(actor, nullptr);
      continue;
    }
    ASSERT_NE(actor, nullptr);
    EXPECT_TRUE(actor->IsKindOf(*c.type));
    // IsKindOf matches only the object's own registered type, so even its base CActor answers
    // false.
    EXPECT_FALSE(actor->IsKindOf(typeid(CActor)));  // a base class's record is not the object's own
    delete actor;
  }
}

TEST(Registry, UnknownNamesLeaveEveryRegistryUnchanged) {
  Sizes before = Current();
  // Runs twice so that a failed lookup which added an entry would show up as growth on the second
  // pass.
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(NewActorByName("nosuchactor"), nullptr);
    EXPECT_EQ(NewResourceByKey("nosuchkey"), nullptr);
    EXPECT_EQ(NewObjectOfType("no such class"), nullptr);
  }
  EXPECT_EQ(Current(), before);
}

TEST(Registry, OneClassUnderThreeKeysGivesDistinctNewObjects) {
  // The class registry is keyed by the type's typeid name.
  const CObject* prototype = GetClassRegistry().Find(typeid(CTestRes).name());
  ASSERT_NE(prototype, nullptr);
  std::set<const CRes*> made;
  // "testres" is asked for twice; the set catches any case where an object is handed out again.
  for (const char* key : {"testres", "testres_back", "testres_front", "testres"}) {
    CRes* res = NewResourceByKey(key);
    ASSERT_NE(res, nullptr) << key;
    EXPECT_NE(res, prototype);
    EXPECT_TRUE(res->IsKindOf(typeid(CTestRes)));
    EXPECT_TRUE(made.insert(res).second) << "object handed out twice";
  }
  for (const CRes* res : made) delete res;
  // Every key maps to the same class name, which shows that one class can serve several keys.
  for (const char* key : {"testres", "testres_back", "testres_front"})
    EXPECT_EQ(GetResourceKeyRegistry().at(key), typeid(CTestRes).name());
}

TEST(Registry, FirstPrototypeStaysLaterNameEntryWins) {
  const CObject* before = GetClassRegistry().Find(typeid(CTestWalker).name());
  size_t size = GetClassRegistry().Size();
  // Registering a class that already has a prototype keeps the first one and does not grow the
  // registry.
  RegisterPrototype(new CTestWalker);  // a second prototype of a registered class is not kept
  EXPECT_EQ(GetClassRegistry().Find(typeid(CTestWalker).name()), before);
  EXPECT_EQ(GetClassRegistry().Size(), size);

  // A standalone NameRegistry, so that overwriting "x" does not touch the global actor names.
  NameRegistry names;
  RegisterActorName(names, "x", typeid(CTestWalker));
  RegisterActorName(names, "x", typeid(CTestFlyer));
  EXPECT_EQ(names.at("x"), typeid(CTestFlyer).name());
}
