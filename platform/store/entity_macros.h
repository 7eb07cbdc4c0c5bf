#pragma once

// Entity classes are declared once, in a model file of lines such as
//
//   STORE_ENTITY(Book)
//     STORE_ATTRIBUTE(Book, title, Title, String)
//     STORE_ATTRIBUTE(Book, order_, Order, Int16)            // stored as "order"
//     STORE_ATTRIBUTE_DEFAULT(Book, zoom, Zoom, Double, 1.0) // a new book starts at 1.0, not 0.0
//     STORE_TO_ONE(Book, author, Author, Author, books, nullify)
//     STORE_TO_MANY(Book, tags, Tags, Tag, books, nullify)
//     STORE_ORDERED_TO_MANY(Book, chapters, Chapters, Chapter, book, cascade)
//   STORE_END(Book)
//
// (arguments: class, C++ name, the name with a capital for the setters, then the attribute type
// tag of attribute_type.h and for a defaulted attribute its default, or the destination, its
// inverse and the delete rule). A C++ keyword gets a trailing "_", which the stored name drops.
// From that one file:
//
//   // model.h, inside the model's namespace:
//   #define VELMORA_STORE_MODEL_FILE "app/store/model.def"
//   #include "platform/store/declare_entities.inc"
//
//   // model.cpp, inside the same namespace:
//   #define VELMORA_STORE_MODEL_FILE "app/store/model.def"
//   #define VELMORA_STORE_MODEL_FUNCTION velmoraEntities
//   #include "platform/store/define_entities.inc"
//
// declare one class per entity with typed accessors:
//   title() / setTitle(v)                      attributes (text, dates, data: std::optional)
//   author() / setAuthor(p)                    to-one (nullptr for none)
//   tags() / addToTags(p) / removeFromTags(p)  to-many (ordered ones keep insertion order)
//   setTags(list)                              to-many: the whole set (ordered: in list order)
// plus `entityName()`, `entityDescription()` and the key enumeration `Key` (`Book::Key::title`,
// one case per property in declaration order) that predicates and sort descriptors take, and
// define the function
// `std::vector<platform::store::EntityDescription> velmoraEntities()` listing every entity. The
// setters return a `foundation::Status`: a 16- or 32-bit attribute refuses a value outside its
// range, and a relationship change that needs a relationship the store cannot read is refused
// (see ObjectContext); either way nothing changes and the error says why.
//
// A large model can spread its entities over several files: one model file that includes them all
// declares the classes, and each file is defined in a translation unit of its own (with a function
// of its own), so that they compile in parallel.

#include "platform/store/attribute_type.h"
#include "platform/store/entity_description.h"
#include "platform/store/managed_object.h"

#include <memory>
#include <string_view>
#include <vector>
