#pragma once

#include <memory>
#include <string>
#include <utility>

#include "shell/settings/IDao.h"

namespace Shell {

// A storage object kept in memory that touches no file: for tests and for records that must not
// outlive the run.
template <class T>
class DaoEmpty : public IDao<T> {
public:
    explicit DaoEmpty(std::string filename) : _filename(std::move(filename)) {}

    void Save(std::shared_ptr<T> entity) override { _data = std::move(entity); }
    [[nodiscard]] std::shared_ptr<T> Load() override { return _data; }
    void Remove() override { _data = nullptr; }
    [[nodiscard]] bool Exists() override { return _data != nullptr; }

    // Empty: there is no file.
    [[nodiscard]] std::string GetPath() const { return {}; }

private:
    std::string _filename;
    std::shared_ptr<T> _data;
};

}  // namespace Shell
