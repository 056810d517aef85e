// The browser side of BrowserLanguage.cpp.

mergeInto(LibraryManager.library, {
  // The first preferred BCP 47 tag ("zh-Hant-TW"), or "", malloc'ed UTF-8.
  browserPreferredLanguageTag: function() {
    const tags = navigator.languages && navigator.languages.length ? navigator.languages
                                                                    : [navigator.language];
    return allocateUTF8(tags[0] || "");
  },
});
