// The browser side of BrowserXmlRecord.cpp: the page's DOMParser and XMLSerializer.

mergeInto(LibraryManager.library, {
  // Takes a JSON array of [name, text] pairs; gives the whole document, UTF-8, malloc'ed.
  browserWriteXmlRecord: function(root, fieldsJson) {
    const doc = document.implementation.createDocument(null, UTF8ToString(root), null);
    const element = doc.documentElement;
    const xmlns = "http://www.w3.org/2000/xmlns/";
    element.setAttributeNS(xmlns, "xmlns:xsi", "http://www.w3.org/2001/XMLSchema-instance");
    element.setAttributeNS(xmlns, "xmlns:xsd", "http://www.w3.org/2001/XMLSchema");
    const fields = JSON.parse(UTF8ToString(fieldsJson));
    // (No destructuring here: emscripten's library preprocessor mangles it.)
    fields.forEach((pair) => {
      element.appendChild(doc.createTextNode("\n  "));
      element.appendChild(doc.createElement(pair[0])).appendChild(doc.createTextNode(pair[1]));
    });
    if (fields.length > 0) {
      element.appendChild(doc.createTextNode("\n"));
    }
    let body = new XMLSerializer().serializeToString(element);
    // The native writer closes an empty root as "<root ... />", writes control characters
    // as two-digit character references and a carriage return as "&#13;", so that it reads
    // back as itself; XMLSerializer writes "/>" and the raw characters.
    if (fields.length === 0) {
      body = body.replace(/\/>$/, " />");
    }
    body = body.replace(/[\x01-\x08\x0B\x0C\x0E-\x1F]/g,
                        (c) => "&#" + String(c.charCodeAt(0)).padStart(2, "0") + ";");
    body = body.replace(/\r/g, "&#13;");
    return allocateUTF8('<?xml version="1.0" encoding="utf-8"?>\n' + body + "\n");
  },

  // An element's text is its first character data as the native reader keeps it: a CDATA
  // section, or a run of text that is not all white space, or white space that is the
  // element's only content.
  $xmlTextOf: function(element) {
    const only = element.childNodes.length === 1 ? element.firstChild : null;
    if (only && only.nodeType === Node.TEXT_NODE) {
      return only.data;
    }
    for (const node of element.childNodes) {
      if (node.nodeType === Node.CDATA_SECTION_NODE ||
          (node.nodeType === Node.TEXT_NODE && /[^ \t\r\n]/.test(node.data))) {
        return node.data;
      }
    }
    return "";
  },

  // The parsed document, or the reason it is not XML.
  $xmlParse: function(documentText) {
    const doc = new DOMParser().parseFromString(UTF8ToString(documentText), "application/xml");
    // Chromium and Firefox report a syntax error as a parsererror element in the result.
    const failure = doc.getElementsByTagName("parsererror")[0];
    if (failure || !doc.documentElement) {
      return {error: failure ? failure.textContent.trim().split("\n")[0] : "no element"};
    }
    return {doc: doc};
  },

  // Gives {"error": message} or {"root": name, "fields": [[name, text], ...]} as JSON.
  browserReadXmlRecord__deps: ["$xmlTextOf", "$xmlParse"],
  browserReadXmlRecord: function(documentText) {
    const parsed = xmlParse(documentText);
    let result;
    if (parsed.error) {
      result = {error: parsed.error};
    } else {
      const doc = parsed.doc;
      const fields = [];
      for (const child of doc.documentElement.children) {
        fields.push([child.tagName, xmlTextOf(child)]);
      }
      result = {root: doc.documentElement.tagName, fields: fields};
    }
    return allocateUTF8(JSON.stringify(result));
  },

  // Gives {"error": message}, {"tooDeep": true} when elements nest deeper than mostDepth
  // (the root is at depth 1), or the root element as
  // {"name", "attributes": [[name, value], ...], "text", "children": [element, ...]}.
  browserReadXmlTree__deps: ["$xmlTextOf", "$xmlParse"],
  browserReadXmlTree: function(documentText, mostDepth) {
    const parsed = xmlParse(documentText);
    let tooDeep = false;
    const elementOf = (element, depth) => {
      const children = [];
      for (const child of element.children) {
        if (depth >= mostDepth) {
          tooDeep = true;
          break;
        }
        children.push(elementOf(child, depth + 1));
        if (tooDeep) {
          break;
        }
      }
      const attributes = [];
      for (const a of element.attributes) {
        attributes.push([a.name, a.value]);
      }
      return {name: element.tagName, attributes: attributes,
              text: children.length === 0 ? xmlTextOf(element) : "", children: children};
    };
    let result = parsed.error ? {error: parsed.error} : elementOf(parsed.doc.documentElement, 1);
    if (tooDeep) {
      result = {tooDeep: true};
    }
    return allocateUTF8(JSON.stringify(result));
  },
});
