#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/value/Convert.h"
#include "platform/value/Value.h"

namespace pf {

class RecordType;

/// Base of every typed object that the codec, the store or saved games write
/// as a class name plus a table of named fields.
class Record : public std::enable_shared_from_this<Record> {
  public:
    virtual ~Record() = default;
    virtual const RecordType& recordType() const = 0;
};

/// One field of a record type: its name and typed accessors through Value.
struct RecordField {
    std::string name;
    std::function<Value(const Record&)> get;
    std::function<void(Record&, const Value&)> set;
};

/// A record type: the name it is written under, the further names it is read
/// from, a factory, and its ordered fields.
class RecordType {
  public:
    template <class T>
    static RecordType of(std::string writeName, std::vector<std::string> readNames = {}) {
        RecordType t;
        t.writeName_ = std::move(writeName);
        t.readNames_ = std::move(readNames);
        t.factory_ = [] { return std::static_pointer_cast<Record>(std::make_shared<T>()); };
        return t;
    }

    /// A typed field: the member is read and written through ValueTraits.
    template <class T, class F>
    RecordType& field(std::string name, F T::*member) {
        fields_.push_back(RecordField{
            std::move(name),
            [member](const Record& r) { return ValueTraits<F>::toValue(static_cast<const T&>(r).*member); },
            [member](Record& r, const Value& v) {
                static_cast<T&>(r).*member = ValueTraits<F>::fromValue(v);
            }});
        return *this;
    }
    /// A field with hand-written accessors.
    RecordType& field(std::string name, std::function<Value(const Record&)> get,
                      std::function<void(Record&, const Value&)> set) {
        fields_.push_back(RecordField{std::move(name), std::move(get), std::move(set)});
        return *this;
    }
    /// A field only read, from stored data of an older shape; never written.
    RecordType& readOnly(std::string name, std::function<void(Record&, const Value&)> set) {
        readOnlyFields_.push_back(RecordField{std::move(name), [](const Record&) { return Value(); }, std::move(set)});
        return *this;
    }
    /// The fields of a base type come first.
    RecordType& inherit(const RecordType& base) {
        fields_.insert(fields_.begin(), base.fields_.begin(), base.fields_.end());
        return *this;
    }
    /// The name the typed object-graph encoding (store files, saved games) writes this type under,
    /// when it differs from the write name; register it as a read name too, to be read back.
    RecordType& storedAs(std::string name) {
        storedName_ = std::move(name);
        return *this;
    }
    /// Marks a versioned record: its field map carries "VERSION" = "1".
    RecordType& versioned(bool v = true) {
        versioned_ = v;
        return *this;
    }

    const std::string& writeName() const { return writeName_; }
    const std::string& storedName() const { return storedName_.empty() ? writeName_ : storedName_; }
    const std::vector<std::string>& readNames() const { return readNames_; }
    const std::vector<RecordField>& fields() const { return fields_; }
    /// The field read under a name: a written field, else a read-only one.
    const RecordField* findField(const std::string& name) const;
    bool isVersioned() const { return versioned_; }
    std::shared_ptr<Record> create() const { return factory_(); }

  private:
    std::string writeName_;
    std::string storedName_;
    std::vector<std::string> readNames_;
    std::function<std::shared_ptr<Record>()> factory_;
    std::vector<RecordField> fields_;
    std::vector<RecordField> readOnlyFields_;
    bool versioned_ = false;
};

/// The one registry of record types, shared by the codec, the store and saved
/// games; types are looked up by their write name and by their read names.
class RecordRegistry {
  public:
    static RecordRegistry& instance();

    /// Registers a type (idempotent); the type must outlive the registry (a static).
    void add(const RecordType& type);
    const RecordType* find(const std::string& name) const;

  private:
    std::vector<std::pair<std::string, const RecordType*>> byName_;
};

}  // namespace pf
