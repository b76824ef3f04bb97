#pragma once

#include <functional>
#include <iterator>
#include <tuple>
#include <type_traits>
#include <utility>

#include "foundation/option.h"

// Sequences made from others, which do nothing until they are walked.
namespace lf::EnumerableUtils {
namespace detail {

// A lazy sequence for a range-based for. It keeps its sources (by reference, unless they were temporaries), and each
// walk asks `open` for a new cursor: a function that gives the next element, or none at the end.
template <class Open, class... Sources>
class Walk {
public:
    Walk(Open open, Sources&&... sources) : _open(std::move(open)), _sources(std::forward<Sources>(sources)...) {}

    template <class Cursor>
    struct Iterator {
        auto operator*() const { return *current; }
        void operator++() {
            current.reset();
            if (auto next = cursor()) current.emplace(std::move(*next));
        }
        bool operator==(std::default_sentinel_t) const { return !current; }

        Cursor cursor;
        std::invoke_result_t<Cursor&> current = cursor();
    };

    auto begin() const { return Iterator<decltype(std::apply(_open, _sources))>{std::apply(_open, _sources)}; }
    std::default_sentinel_t end() const { return {}; }

private:
    Open _open;
    mutable std::tuple<Sources...> _sources;
};

template <class Open, class... Sources>
auto MakeWalk(Open open, Sources&&... sources) {
    return Walk<Open, Sources...>(std::move(open), std::forward<Sources>(sources)...);
}

// Gives copies of a sequence's elements, then none for ever.
template <class Sequence>
auto CursorOf(Sequence& sequence) {
    using Element = std::remove_cvref_t<decltype(*std::begin(sequence))>;
    return [at = std::begin(sequence), end = std::end(sequence)]() mutable -> IOption<Element> {
        if (at == end) return std::nullopt;
        IOption<Element> element = *at;
        ++at;
        return element;
    };
}

}  // namespace detail

// for (auto [index, element] : IterateWithIndex(slots)): the element is a reference into the sequence.
template <class Sequence>
auto IterateWithIndex(Sequence&& sequence) {
    const auto open = [](auto& source) {
        using Numbered = std::pair<int, decltype(*std::begin(source))>;
        return [index = 0, at = std::begin(source), end = std::end(source)]() mutable -> IOption<Numbered> {
            if (index > 0) ++at;
            if (at == end) return std::nullopt;
            return Numbered(index++, *at);
        };
    };
    return detail::MakeWalk(open, std::forward<Sequence>(sequence));
}

// Pairs of options, as many as the longer sequence has elements.
template <class First, class Second>
auto IterateWith(First&& first, Second&& second) {
    const auto open = [](auto& a, auto& b) {
        return [nextA = detail::CursorOf(a), nextB = detail::CursorOf(b)]() mutable {
            const std::pair items{nextA(), nextB()};
            const auto some = [](const auto& item) { return OptionUtils::Convert(item, std::identity{}); };
            const std::pair pair{some(items.first), some(items.second)};
            return items.first || items.second ? std::optional(pair) : std::nullopt;
        };
    };
    return detail::MakeWalk(open, std::forward<First>(first), std::forward<Second>(second));
}

// The element, then the sequence's own, which are first read at the second step: what the sequence gains while the
// element is being looked at is walked too.
template <class Sequence, class Element>
auto AppendFirst(Sequence&& sequence, Element element) {
    const auto open = [element = std::move(element)](auto& source) {
        using Rest = decltype(detail::CursorOf(source));
        return
            [head = IOption<Element>(element), source = &source, rest = IOption<Rest>()]() mutable -> IOption<Element> {
                if (head) {
                    IOption<Element> first = std::move(head);
                    head.reset();
                    return first;
                }
                if (!rest) rest.emplace(detail::CursorOf(*source));
                return (*rest)();
            };
    };
    return detail::MakeWalk(open, std::forward<Sequence>(sequence));
}

}  // namespace lf::EnumerableUtils
