#pragma once

#include <string>

#include "engine/content/KeptFields.h"

template <class T>
class TypeBuilder;

/// The saved level of an area. Only an area that has been upgraded has one, so it starts at 2.
struct HomeBaseAreaInfo {
    static void Describe(TypeBuilder<HomeBaseAreaInfo>& type);

    std::string _id;
    int _level = 2;
    KeptFields _keptFields;
};
