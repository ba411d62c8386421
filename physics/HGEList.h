#pragma once

#include <memory>
#include <utility>
#include <vector>

// An ordered list of shared physics objects. Items are only ever appended or all cleared, so
// the index `Add` returns names the same item until the next `Clear`.
template <typename T> class THGEList final
{
public:
    int GetCount() const { return static_cast<int>(Items.size()); }
    // nullptr for an index outside the list.
    std::shared_ptr<T> Get(int index) const
    {
        if (index < 0 || index >= GetCount())
            return nullptr;
        return Items[index];
    }
    // Unchecked, for walking the list by index.
    const std::shared_ptr<T>& operator[](int index) const { return Items[index]; }
    int Add(std::shared_ptr<T> item)
    {
        Items.push_back(std::move(item));
        return GetCount() - 1;
    }
    void Clear() { Items.clear(); }

    auto begin() const { return Items.begin(); }
    auto end() const { return Items.end(); }

private:
    std::vector<std::shared_ptr<T>> Items;
};
