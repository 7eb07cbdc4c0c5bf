#pragma once

// A plain Qt list to measure a list of the program against: a list view over a sorted,
// case-insensitive filter of a string list, in a window of the given size, shown.

#include <QListView>
#include <QSize>
#include <QSortFilterProxyModel>
#include <QStringList>
#include <QStringListModel>
#include <QWidget>

namespace velmora::bench {

struct PlainList {
  PlainList(const QStringList& names, QSize size) : model(names) {
    window.resize(size);
    filter.setSourceModel(&model);
    filter.setFilterCaseSensitivity(Qt::CaseInsensitive);
    filter.setSortCaseSensitivity(Qt::CaseInsensitive);
    filter.sort(0);
    list.setModel(&filter);
    list.setUniformItemSizes(true);
    list.resize(window.size());
    window.show();
  }

  QWidget window;
  QStringListModel model;
  QSortFilterProxyModel filter;
  QListView list{&window};
};

} // namespace velmora::bench
