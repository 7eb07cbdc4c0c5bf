#pragma once

// A search field on a bar: a rounded text field with a magnifier at its leading edge, and a
// cancel button at the trailing edge while `showsCancelButton` is on. Typing reports each change
// of the text to the delegate; the return key is the search button. Setting the text from code
// tells no one.
//
// Styling: the screens reach the parts themselves: `searchTextField()` (background colour,
// font, text colour) and `searchIconView()` (the magnifier, the text field's left view: make its
// image a template to tint it). `setDefaultTextAttributes` is the look of every search field laid
// out from then on, as the screens set it once for the whole program.

#include <cstdint>
#include <optional>
#include <string>

#include "platform/graphics/color.h"
#include "platform/graphics/font.h"
#include "platform/graphics/image.h"
#include "platform/ui/forward.h"
#include "platform/ui/text_input_delegate.h"
#include "platform/ui/view.h"

namespace platform::ui {

/// What a search bar tells. Every method has a default; observed, never owned.
class SearchBarDelegate {
public:
  virtual ~SearchBarDelegate() = default;
  virtual bool searchBarShouldBeginEditing(SearchBar& /*searchBar*/) { return true; }
  virtual void searchBarTextDidBeginEditing(SearchBar& /*searchBar*/) {}
  virtual void searchBarTextDidEndEditing(SearchBar& /*searchBar*/) {}
  /// After every change made by typing or pasting; not after `setText`.
  virtual void textDidChange(SearchBar& /*searchBar*/, const std::string& /*searchText*/) {}
  /// The return key was pressed in the field.
  virtual void searchBarSearchButtonClicked(SearchBar& /*searchBar*/) {}
  virtual void searchBarCancelButtonClicked(SearchBar& /*searchBar*/) {}
};

class SearchBar : public View, private TextFieldDelegate {
public:
  static constexpr double defaultHeight = 56;
  struct TextAttributes {
    graphics::Font font;
    graphics::Color color;
  };

  explicit SearchBar(graphics::Rect frame = {});
  ~SearchBar() override;

  std::string text() const;
  /// Replaces the text; tells no delegate.
  void setText(const std::string& text);
  SearchBarDelegate* delegate() const { return delegate_; }
  void setDelegate(SearchBarDelegate* delegate) { delegate_ = delegate; }

  /// The field the user types in; owned by the bar.
  TextField* searchTextField() const { return field_; }
  /// The magnifier at the field's leading edge (its left view); owned by the field.
  ImageView* searchIconView() const { return icon_; }
  /// Null while the cancel button is hidden; owned by the bar.
  Button* cancelButton() const { return showsCancelButton_ ? cancel_ : nullptr; }

  bool showsCancelButton() const { return showsCancelButton_; }
  void setShowsCancelButton(bool shows, bool animated = false);

  /// Drawn across the bar behind the field (stretched); none draws the bar tint.
  const std::optional<graphics::Image>& backgroundImage() const { return backgroundImage_; }
  void setBackgroundImage(std::optional<graphics::Image> image);
  /// The bar's fill when it has no background image; none leaves it clear.
  std::optional<graphics::Color> barTintColor() const { return barTintColor_; }
  void setBarTintColor(std::optional<graphics::Color> color);
  /// Kept for the screens that set it; the desktop draws no blur behind the bar either way.
  bool isTranslucent() const { return translucent_; }
  void setTranslucent(bool translucent) { translucent_ = translucent; }

  /// The editing keyboard's accessory bar (a done button); owned by the field.
  void setInputAccessoryView(View* view);

  /// Font and colour for the search fields of bars laid out after this call (and of those made
  /// later); a field styled afterwards by its own screen keeps that style until the next call.
  static void setDefaultTextAttributes(graphics::Font font, graphics::Color color);
  static const std::optional<TextAttributes>& defaultTextAttributes();

  graphics::Size intrinsicContentSize() const override;
  void layoutSubviews() override;

protected:
  void draw(QPainter& painter, const graphics::Rect& rect) override;

private:
  class Field;

  bool textFieldShouldBeginEditing(TextField& field) override;
  void textFieldDidBeginEditing(TextField& field) override;
  void textFieldDidEndEditing(TextField& field) override;
  void textFieldDidChange(TextField& field) override;
  bool textFieldShouldReturn(TextField& field) override;
  void applyDefaultTextAttributes();

  TextField* field_;
  ImageView* icon_;
  Button* cancel_;
  SearchBarDelegate* delegate_ = nullptr;
  std::optional<graphics::Image> backgroundImage_;
  std::optional<graphics::Color> barTintColor_;
  std::uint64_t appliedAttributes_ = 0; // the generation of the default attributes in effect
  bool showsCancelButton_ = false;
  bool translucent_ = true;
};

} // namespace platform::ui
