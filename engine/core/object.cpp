/*
 * Keeps class prototypes keyed by typeid name, plus two maps from script names and resource type
 * keys to those type names, and makes objects by calling CreateObject on a prototype. Creation by
 * name goes from name to type name to prototype to new object, then a dynamic_cast to the wanted
 * base. An object of the wrong base is deleted and null is returned.
 */
#include "engine/core/object.h"

#include <new>

void ClassRegistry::RegisterPrototype(CObject* prototype) {
  if (!prototype) return;
  // Taking ownership before the duplicate check means a rejected prototype is deleted when owned
  // goes out of scope.
  std::unique_ptr<CObject> owned(prototype);
  std::string key = typeid(*prototype).name();
  if (prototypes_.count(key)) return;  // the first prototype of a class stays
  prototypes_.emplace(std::move(key), std::move(owned));
}

const CObject* ClassRegistry::Find(const std::string& typeName) const {
  auto it = prototypes_.find(typeName);
  return it == prototypes_.end() ? nullptr : it->second.get();
}

void ClassRegistry::DeletePrototypes() { prototypes_.clear(); }

// Function-local statics: registration objects in other files run in an order
// no one controls, and the first of them must find its registry built.
ClassRegistry& GetClassRegistry() {
  static ClassRegistry registry;
  return registry;
}

NameRegistry& GetActorNameRegistry() {
  static NameRegistry registry;
  return registry;
}

NameRegistry& GetResourceKeyRegistry() {
  static NameRegistry registry;
  return registry;
}

void RegisterPrototype(CObject* prototype) { GetClassRegistry().RegisterPrototype(prototype); }

void RegisterName(NameRegistry& registry, const std::string& name, const std::type_info& type) {
  // Stores the implementation-defined typeid name, the same string RegisterPrototype keys on, so
  // NewObjectOfType finds the prototype with it.
  registry[name] = type.name();
}

CObject* NewObjectOfType(const std::string& typeName) {
  const CObject* prototype = GetClassRegistry().Find(typeName);
  return prototype ? prototype->CreateObject() : nullptr;
}

template <class Base>
static Base* NewByName(const NameRegistry& registry, const std::string& name) {
  auto it = registry.find(name);
  if (it == registry.end()) return nullptr;
  CObject* object = NewObjectOfType(it->second);
  Base* result = dynamic_cast<Base*>(object);
  if (!result) delete object;
  return result;
}

CActor* NewActorByName(const std::string& scriptName) {
  return NewByName<CActor>(GetActorNameRegistry(), scriptName);
}

CRes* NewResourceByKey(const std::string& typeKey) {
  return NewByName<CRes>(GetResourceKeyRegistry(), typeKey);
}
