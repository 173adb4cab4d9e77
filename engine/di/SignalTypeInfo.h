#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <variant>
#include <vector>

#include "engine/di/DiException.h"
#include "engine/di/ISignalAnalytic.h"
#include "engine/di/TypeName.h"

namespace Engine::Di {

struct SignalTypeInfo;

// Base of every mark that a signal type, one of its fields, a method or a return type can carry
// (analytics derives its attributes from it); C++ has no attributes to read at run time.
class Mark {
public:
    virtual ~Mark() = default;
};

using Marks = std::vector<std::shared_ptr<const Mark>>;

// Every mark of kind M, in the order given.
template <class M>
[[nodiscard]] std::vector<const M*> MarksOf(const Marks& marks) {
    static_assert(std::is_base_of_v<Mark, M>, "marks derive from Engine::Di::Mark");
    std::vector<const M*> result;
    for (const auto& mark : marks)
        if (const auto* m = dynamic_cast<const M*>(mark.get())) result.push_back(m);
    return result;
}

// A field value that points at an object with fields of its own; valid while the signal is.
struct NestedValue {
    const void* object = nullptr;
    const SignalTypeInfo* type = nullptr;
    friend bool operator==(const NestedValue&, const NestedValue&) = default;
};

// What a field holds, as analytics reads it. std::monostate is an empty value (a null pointer or an
// optional without a value), which readers skip. Enumerations arrive as the text of their member.
using FieldValue =
    std::variant<std::monostate, bool, std::int32_t, std::int64_t, float, double, std::string, NestedValue>;

struct SignalFieldInfo {
    std::string name;
    std::string typeName;
    std::function<FieldValue(const void* object)> get;
    Marks marks;
};

// The runtime description of a signal type, built once per type. A signal type lists its public
// fields in declaration order by a static member
//     static void DescribeFields(Engine::Di::FieldList<SignalX>& fields) { fields.Add("IsOn", &SignalX::IsOn); }
// and carries the analytics marker by deriving from ISignalAnalytic. A type without DescribeFields
// has no fields. Marks on a field follow its Add (`fields.Add(...).WithMark(IgnoreAttribute{})`);
// marks on the type come from a static member `static void DescribeMarks(Engine::Di::Marks& marks)`.
struct SignalTypeInfo {
    std::type_index type;
    std::string name;      // without namespaces: what event names are made from
    std::string fullName;  // with namespaces: for messages
    bool isAnalytic = false;
    bool isInterface = false;  // abstract: analytics leaves these out
    std::vector<SignalFieldInfo> fields;
    Marks marks;

    template <class T>
    [[nodiscard]] static const SignalTypeInfo& Of();
};

// An enumeration field becomes text through a ToString(E) found next to the enumeration.
template <class E>
concept HasToString = std::is_enum_v<E> && requires(E e) {
    { ToString(e) } -> std::convertible_to<std::string>;
};

template <class M>
[[nodiscard]] FieldValue ToFieldValue(const M& value) {
    if constexpr (std::is_same_v<M, bool>) {
        return value;
    } else if constexpr (std::is_integral_v<M>) {
        if constexpr (std::is_signed_v<M> && sizeof(M) <= 4) return static_cast<std::int32_t>(value);
        else return static_cast<std::int64_t>(value);
    } else if constexpr (std::is_same_v<M, float> || std::is_same_v<M, double>) {
        return value;
    } else if constexpr (std::is_convertible_v<const M&, std::string>) {
        return std::string(value);
    } else if constexpr (std::is_enum_v<M>) {
        static_assert(HasToString<M>, "an enumeration field needs a ToString(E) beside the enumeration, or a converter");
        return std::string(ToString(value));
    } else if constexpr (requires { value.has_value(); *value; typename M::value_type; }) {
        if (!value.has_value()) return std::monostate{};
        return ToFieldValue(*value);
    } else if constexpr (requires { typename M::element_type; value.get(); }) {
        using Element = typename M::element_type;
        if (!value) return std::monostate{};
        return NestedValue{static_cast<const void*>(value.get()), &SignalTypeInfo::Of<std::remove_cv_t<Element>>()};
    } else {
        static_assert(std::is_class_v<M>, "unsupported field type; pass a converter");
        return NestedValue{static_cast<const void*>(&value), &SignalTypeInfo::Of<M>()};
    }
}

template <class T>
class FieldList {
public:
    template <class M>
    FieldList& Add(std::string name, M T::*member) {
        fields_.push_back({std::move(name), TypeNameOf<M>(),
                           [member](const void* object) { return ToFieldValue(static_cast<const T*>(object)->*member); },
                           {}});
        return *this;
    }

    // For fields whose type has no natural value form; the converter returns something ToFieldValue takes.
    template <class M, class F>
    FieldList& Add(std::string name, M T::*member, F convert) {
        fields_.push_back({std::move(name), TypeNameOf<M>(), [member, convert](const void* object) {
                               return ToFieldValue(convert(static_cast<const T*>(object)->*member));
                           },
                           {}});
        return *this;
    }

    // Adds a mark to the field added last.
    template <class M>
    FieldList& WithMark(M mark) {
        static_assert(std::is_base_of_v<Mark, M>, "marks derive from Engine::Di::Mark");
        if (fields_.empty()) throw DiException("[FieldList] A mark needs a field added before it");
        fields_.back().marks.push_back(std::make_shared<const M>(std::move(mark)));
        return *this;
    }

    [[nodiscard]] std::vector<SignalFieldInfo> Take() { return std::move(fields_); }

private:
    std::vector<SignalFieldInfo> fields_;
};

template <class T>
const SignalTypeInfo& SignalTypeInfo::Of() {
    static const SignalTypeInfo info = [] {
        SignalTypeInfo result{typeid(T), ShortTypeName(TypeNameOf<T>()), TypeNameOf<T>(),
                              std::is_base_of_v<ISignalAnalytic, T>, std::is_abstract_v<T>, {}, {}};
        if constexpr (requires(FieldList<T>& list) { T::DescribeFields(list); }) {
            FieldList<T> list;
            T::DescribeFields(list);
            result.fields = list.Take();
        }
        if constexpr (requires(Marks& marks) { T::DescribeMarks(marks); }) T::DescribeMarks(result.marks);
        return result;
    }();
    return info;
}

// A fired signal as runtime-typed subscribers see it.
struct SignalRef {
    const void* signal = nullptr;
    const SignalTypeInfo* type = nullptr;

    template <class T>
    [[nodiscard]] const T& As() const {
        if (type == nullptr || type->type != std::type_index(typeid(T)))
            throw DiException("[SignalBus] Signal " + (type ? type->fullName : std::string("?")) + " is not a " +
                              TypeNameOf<T>());
        return *static_cast<const T*>(signal);
    }
};

}  // namespace Engine::Di
