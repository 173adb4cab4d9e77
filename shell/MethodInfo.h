#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/di/SignalTypeInfo.h"

// Call notifications describe the called method with this record, since C++ has no reflection. The
// proxy that reports a service's calls builds one per method; analytics reads the method's marks
// and the name and marks of its return type.
namespace Proxifier {

// Methods and return types carry the same marks as signal types and their fields, so one attribute
// class of analytics serves all of them.
using MethodMark = Engine::Di::Mark;
using MethodMarks = Engine::Di::Marks;

// Reads a call's result out of its std::any together with its description, so analytics can walk
// the result's fields; a null signal for an empty value.
using ReturnValueReader = std::function<Engine::Di::SignalRef(const std::any& value)>;

template <class T>
[[nodiscard]] ReturnValueReader ReadReturnValueAs() {
    return [](const std::any& value) {
        const T* result = std::any_cast<T>(&value);
        return Engine::Di::SignalRef{result, result != nullptr ? &Engine::Di::SignalTypeInfo::Of<T>() : nullptr};
    };
}

class MethodInfo {
public:
    MethodInfo(std::string name, std::string declaringTypeName, std::string returnTypeName, MethodMarks marks = {},
               MethodMarks returnTypeMarks = {}, ReturnValueReader returnValueReader = {})
        : name_(std::move(name)),
          declaringTypeName_(std::move(declaringTypeName)),
          returnTypeName_(std::move(returnTypeName)),
          marks_(std::move(marks)),
          returnTypeMarks_(std::move(returnTypeMarks)),
          returnValueReader_(std::move(returnValueReader)) {}

    [[nodiscard]] const std::string& Name() const noexcept { return name_; }
    [[nodiscard]] const std::string& DeclaringTypeName() const noexcept { return declaringTypeName_; }
    // "void" for a method without a result.
    [[nodiscard]] const std::string& ReturnTypeName() const noexcept { return returnTypeName_; }
    [[nodiscard]] const MethodMarks& Marks() const noexcept { return marks_; }
    [[nodiscard]] const MethodMarks& ReturnTypeMarks() const noexcept { return returnTypeMarks_; }

    // The result inside value with its description; a null signal when the value is empty or the
    // method has no reader.
    [[nodiscard]] Engine::Di::SignalRef ReadReturnValue(const std::any& value) const {
        if (!returnValueReader_ || !value.has_value()) return {};
        return returnValueReader_(value);
    }

    // Every mark of kind M on the method, in the order given.
    template <class M>
    [[nodiscard]] std::vector<const M*> MarksOf() const {
        return Filter<M>(marks_);
    }
    template <class M>
    [[nodiscard]] std::vector<const M*> ReturnTypeMarksOf() const {
        return Filter<M>(returnTypeMarks_);
    }

private:
    template <class M>
    static std::vector<const M*> Filter(const MethodMarks& marks) {
        return Engine::Di::MarksOf<M>(marks);
    }

    std::string name_;
    std::string declaringTypeName_;
    std::string returnTypeName_;
    MethodMarks marks_;
    MethodMarks returnTypeMarks_;
    ReturnValueReader returnValueReader_;
};

}  // namespace Proxifier
