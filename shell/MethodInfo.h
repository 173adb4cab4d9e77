#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

// Call notifications describe the called method with this record, since C++ has no reflection. The
// proxy that reports a service's calls builds one per method; analytics reads the method's marks
// and the name and marks of its return type.
namespace Proxifier {

// Base of every mark a method or a return type can carry; analytics derives its own.
class MethodMark {
public:
    virtual ~MethodMark() = default;
};

using MethodMarks = std::vector<std::shared_ptr<const MethodMark>>;

class MethodInfo {
public:
    MethodInfo(std::string name, std::string declaringTypeName, std::string returnTypeName, MethodMarks marks = {},
               MethodMarks returnTypeMarks = {})
        : name_(std::move(name)),
          declaringTypeName_(std::move(declaringTypeName)),
          returnTypeName_(std::move(returnTypeName)),
          marks_(std::move(marks)),
          returnTypeMarks_(std::move(returnTypeMarks)) {}

    [[nodiscard]] const std::string& Name() const noexcept { return name_; }
    [[nodiscard]] const std::string& DeclaringTypeName() const noexcept { return declaringTypeName_; }
    // "void" for a method without a result.
    [[nodiscard]] const std::string& ReturnTypeName() const noexcept { return returnTypeName_; }
    [[nodiscard]] const MethodMarks& Marks() const noexcept { return marks_; }
    [[nodiscard]] const MethodMarks& ReturnTypeMarks() const noexcept { return returnTypeMarks_; }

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
        std::vector<const M*> result;
        for (const auto& mark : marks)
            if (const auto* m = dynamic_cast<const M*>(mark.get())) result.push_back(m);
        return result;
    }

    std::string name_;
    std::string declaringTypeName_;
    std::string returnTypeName_;
    MethodMarks marks_;
    MethodMarks returnTypeMarks_;
};

}  // namespace Proxifier
