// Root class, the three name registries and creation by name.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <typeinfo>

class CObject {
 public:
  virtual ~CObject() = default;
  // A new default-constructed object of the receiver's own class, or null.
  virtual CObject* CreateObject() const = 0;
  // True exactly for the object's own (most derived) class.
  bool IsKindOf(const std::type_info& type) const { return typeid(*this) == type; }
};

// What contexts hold and what actors made by script name are cast to.
class CActor : public CObject {
 public:
  // Runs inside CContext::CreateActor, before the creator places the actor.
  virtual void Init() {}
  // One tick; false asks the context to delete the actor at once.
  virtual bool Update() { return true; }
};

// Base of every resource class.
class CRes : public CObject {
 public:
  virtual bool Load(const std::string& path) { return false; }
};

// Class type name -> prototype; owns the prototypes.
class ClassRegistry {
 public:
  ClassRegistry() = default;
  ClassRegistry(const ClassRegistry&) = delete;
  ClassRegistry& operator=(const ClassRegistry&) = delete;
  ~ClassRegistry() { DeletePrototypes(); }

  // Keeps the first prototype of a class; a later one is deleted.
  void RegisterPrototype(CObject* prototype);
  const CObject* Find(const std::string& typeName) const;
  void DeletePrototypes();
  size_t Size() const { return prototypes_.size(); }
  const std::map<std::string, std::unique_ptr<CObject>>& Entries() const { return prototypes_; }

 private:
  std::map<std::string, std::unique_ptr<CObject>> prototypes_;
};

// Script name or type key -> class type name. A later entry replaces an earlier one.
using NameRegistry = std::map<std::string, std::string>;

ClassRegistry& GetClassRegistry();
NameRegistry& GetActorNameRegistry();
NameRegistry& GetResourceKeyRegistry();

void RegisterPrototype(CObject* prototype);
void RegisterName(NameRegistry& registry, const std::string& name, const std::type_info& type);
inline void RegisterActorName(NameRegistry& r, const std::string& n, const std::type_info& t) { RegisterName(r, n, t); }
inline void RegisterResourceKey(NameRegistry& r, const std::string& n, const std::type_info& t) { RegisterName(r, n, t); }

// Makes an object of the class registered under typeName, or null.
CObject* NewObjectOfType(const std::string& typeName);
template <class Base>
Base* NewObjectAs(const std::type_info& type) {
  CObject* object = NewObjectOfType(type.name());
  Base* result = dynamic_cast<Base*>(object);
  if (!result) delete object;
  return result;
}

CActor* NewActorByName(const std::string& scriptName);
CRes* NewResourceByKey(const std::string& typeKey);

// Static registration objects: one per script name or type key, or one for a
// class that has neither. They run before main and only fill the registries.
template <class T>
struct RegisterClass {
  RegisterClass() { RegisterPrototype(new T); }
};
template <class T>
struct RegisterActor {
  explicit RegisterActor(const char* scriptName) {
    RegisterPrototype(new T);
    RegisterActorName(GetActorNameRegistry(), scriptName, typeid(T));
  }
};
template <class T>
struct RegisterResource {
  explicit RegisterResource(const char* typeKey) {
    RegisterPrototype(new T);
    RegisterResourceKey(GetResourceKeyRegistry(), typeKey, typeid(T));
  }
};
