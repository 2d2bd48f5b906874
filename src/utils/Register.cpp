#include "utils/Register.h"

#include "platform/store/GraphCodec.h"
#include "platform/store/KeyValueStore.h"
#include "utils/CoreServices.h"
#include "utils/Logger.h"

namespace zt {

namespace {
std::unique_ptr<Register>& shared() {
    static std::unique_ptr<Register> r;
    return r;
}
Logger& logger() {
    return Logger::getLogger("utils::Register");
}
}  // namespace

Register::Register(const std::string& name) : name_(name) {
    try {
        file_ = std::make_unique<pf::KeyValueStore>(name);
        for (const auto& [key, bytes] : file_->entries()) {
            try {
                pf::Value v = pf::GraphCodec::decode(bytes);
                if (!v.isNullish()) values_.emplace(key, std::move(v));
            } catch (const std::exception& e) {
                logger().warn("Store {}: value of {} cannot be read and is dropped: {}", name_, key,
                              e.what());
            }
        }
    } catch (const std::exception& e) {
        // No file: the app goes on with an in-memory store.
        logger().error("Store {} cannot be opened: {}", name_, e.what());
        file_.reset();
    }
}

Register::~Register() = default;

Register& Register::getInstance() {
    auto& r = shared();
    if (!r) r = std::make_unique<Register>(DEFAULT_NAME);
    return *r;
}

void Register::resetInstance() {
    shared().reset();
}

void Register::setValue(const std::string& key, pf::Value value) {
    if (value.isNullish())
        values_.erase(key);
    else
        values_[key] = std::move(value);
}

pf::Value Register::getValue(const std::string& key) const {
    auto it = values_.find(key);
    return it == values_.end() ? pf::Value::null() : it->second;
}

pf::Value Register::get(const std::string& key, const pf::Value& defaultValue) const {
    auto it = values_.find(key);
    return it == values_.end() ? defaultValue : it->second;
}

pf::Value Register::getOrSetIfNotFound(const std::string& key, const pf::Value& defaultValue) {
    auto it = values_.find(key);
    if (it != values_.end()) return it->second;
    setValue(key, defaultValue);
    return defaultValue;
}

bool Register::getBoolean(const std::string& key) const {
    pf::Value v = getValue(key);
    if (v.isBool()) return v.asBool();
    if (v.isNumeric()) return v.toNumber() == 1;
    if (v.isText()) return v.text() == "1";
    return false;
}

void Register::deleteKey(const std::string& key) {
    values_.erase(key);
}

void Register::save() {
    try {
        if (!file_) file_ = std::make_unique<pf::KeyValueStore>(name_);
        std::unordered_map<std::string, std::string> encoded;
        encoded.reserve(values_.size());
        for (const auto& [key, value] : values_) encoded.emplace(key, pf::GraphCodec::encode(value));
        file_->writeAll(encoded);
    } catch (const std::exception& e) {
        CoreServices::log(std::string("Error writing to disk ") + e.what(), Logger::ERROR);
    }
}

void Register::close(bool flush) {
    try {
        if (flush) save();
        if (file_) file_->close();
        file_.reset();
    } catch (const std::exception& e) {
        CoreServices::log(std::string("Error closing register ") + e.what(), Logger::ERROR);
    }
}

std::string Register::getString(const std::string& key, const std::string& defaultValue) const {
    pf::Value v = getValue(key);
    return v.isNullish() ? defaultValue : v.toText();
}

double Register::getNumber(const std::string& key, double defaultValue) const {
    pf::Value v = getValue(key);
    return v.isNullish() ? defaultValue : v.toNumber();
}

const std::string& Register::path() const {
    static const std::string none;
    return file_ ? file_->path() : none;
}

}  // namespace zt
