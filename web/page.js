// The practice page's script. The engine built into the page (above) makes
// the problems from the request block, checks each answer and gives the
// working and the results; this script only shows what it says and hands it
// the digits in the boxes and the time on the clock. Nothing is kept in the
// browser and nothing is fetched.
(function () {
  'use strict';

  var engine = null;
  var api = null;
  var texts = null;
  var opening = null;
  var boxes = [];
  var activeBox = null;
  var state = 'loading';  // 'answering', 'answered', 'done'
  var runStart = 0;
  var shownAt = 0;

  function $(id) { return document.getElementById(id); }

  function now() { return window.performance.now(); }

  function node(tag, className, text) {
    var element = document.createElement(tag);
    if (className) element.className = className;
    if (text !== undefined) element.textContent = text;
    return element;
  }

  function signText(sign) { return texts.signs[sign] || sign; }

  // A numerator or denominator may be a short sum or product, "1*3".
  function partText(text) {
    return text.replace(/[-+*:=]/g, signText);
  }

  function fraction(top, bottom) {
    var element = node('span', 'frac');
    element.appendChild(node('span', 'top', partText(top)));
    element.appendChild(node('span', 'bottom', partText(bottom)));
    return element;
  }

  function itemNode(item) {
    switch (item.kind) {
      case 'fraction':
        return fraction(item.top, item.bottom);
      case 'mixed': {
        var mixed = node('span', 'mixed');
        mixed.appendChild(node('span', 'whole', item.whole));
        mixed.appendChild(fraction(item.top, item.bottom));
        return mixed;
      }
      case 'sign':
        return node('span', 'sign', signText(item.sign));
      case 'word':
        return node('span', 'word', item.text);
      default:
        return node('span', 'number', item.whole);
    }
  }

  // Sets target's children to the items (a new row when target is absent).
  function expression(items, target) {
    var row = target || node('span', 'expr');
    row.textContent = '';
    items.forEach(function (item) { row.appendChild(itemNode(item)); });
    return row;
  }

  function fillTexts() {
    document.querySelectorAll('[data-text]').forEach(function (element) {
      element.textContent = texts[element.getAttribute('data-text')];
    });
    document.querySelectorAll('[data-label]').forEach(function (element) {
      element.setAttribute('aria-label', texts[element.getAttribute('data-label')]);
    });
    $('equals').textContent = signText('=');
  }

  function setStatus(verdict, text) {
    var status = $('status');
    status.className = verdict;
    status.textContent = text;
  }

  function focusBox(box) {
    activeBox = box;
    box.focus();
  }

  // The problem and its boxes as large as the board's width allows.
  function fitSum() {
    var sum = $('sum');
    var room = $('board').clientWidth - 48;
    var size = 64;
    sum.style.fontSize = size + 'px';
    while (sum.scrollWidth > room && size > 28) {
      size -= 4;
      sum.style.fontSize = size + 'px';
    }
  }

  function showScreen() {
    var screen = JSON.parse(api.screen());
    if (screen.screen === 'done') {
      showDone(screen);
      return;
    }
    $('done').hidden = true;
    $('practice').hidden = false;
    $('banner').hidden = !screen.returning;
    $('progress').textContent = screen.number + ' / ' + screen.of;
    var problem = $('problem');
    problem.setAttribute('data-problem', screen.text);
    problem.setAttribute('aria-label', screen.reading);
    expression(screen.items, problem);
    boxes.forEach(function (box) {
      box.value = '';
      box.readOnly = false;
    });
    setStatus('', '');
    $('feedback').hidden = true;
    $('check').hidden = false;
    $('next').hidden = true;
    state = 'answering';
    fitSum();
    var wholeFirst = screen.items.some(function (item) {
      return item.kind === 'mixed' || item.kind === 'number';
    });
    focusBox(wholeFirst ? $('whole') : $('numerator'));
    shownAt = now();
  }

  function check() {
    var result = JSON.parse(api.check($('whole').value, $('numerator').value,
                                      $('denominator').value, now() - shownAt));
    setStatus(result.verdict, result.text);
    if (result.verdict !== 'right' && result.verdict !== 'wrong') {
      focusBox(activeBox);
      return;
    }
    state = 'answered';
    boxes.forEach(function (box) { box.readOnly = true; });
    if (result.verdict === 'wrong') {
      expression(result.answer, $('correct'));
      var working = $('working');
      working.textContent = '';
      result.working.forEach(function (group) { working.appendChild(expression(group)); });
      $('feedback').hidden = false;
    }
    $('check').hidden = true;
    $('next').hidden = false;
    $('next').focus();
  }

  function next() {
    api.next();
    showScreen();
  }

  function showDone(screen) {
    state = 'done';
    $('practice').hidden = true;
    $('done').hidden = false;
    $('progress').textContent = '';
    $('score').textContent = screen.score;
    $('time').textContent = api.timeTaken(now() - runStart);
    var list = $('missed');
    list.textContent = '';
    if (screen.missed.length === 0) list.appendChild(node('li', '', texts.noneMissed));
    screen.missed.forEach(function (items) {
      var item = node('li');
      item.appendChild(expression(items));
      list.appendChild(item);
    });
    $('again').focus({ preventScroll: true });
  }

  function start() {
    runStart = now();
    showScreen();
  }

  function again() {
    api.restart();
    start();
  }

  function save() {
    var start = api.csv();
    var bytes = engine.HEAPU8.slice(start, start + api.csvSize());
    var blob = new Blob([bytes], { type: 'text/csv;charset=utf-8' });
    var url = URL.createObjectURL(blob);
    var link = node('a');
    link.href = url;
    link.download = opening.csvName;
    document.body.appendChild(link);
    link.click();
    link.remove();
    window.setTimeout(function () { URL.revokeObjectURL(url); }, 10000);
  }

  // Types a pad key (a digit, or 'erase') into the box last chosen.
  function typeKey(key) {
    if (state !== 'answering' || activeBox === null) return;
    if (key === 'erase') {
      activeBox.value = activeBox.value.slice(0, -1);
    } else if (activeBox.value.length < activeBox.maxLength) {
      activeBox.value += key;
    }
    focusBox(activeBox);
  }

  function isBox(element) { return boxes.indexOf(element) >= 0; }

  function connect() {
    boxes = [$('whole'), $('numerator'), $('denominator')];
    boxes.forEach(function (box) {
      box.addEventListener('focus', function () { activeBox = box; });
      // Digits only; full-width ones from a Japanese keyboard become ASCII.
      box.addEventListener('input', function () {
        var digits = box.value.replace(/[０-９]/g, function (c) {
          return String.fromCharCode(c.charCodeAt(0) - 0xFEE0);
        }).replace(/[^0-9]/g, '');
        if (digits !== box.value) box.value = digits;
      });
    });
    var pad = $('pad');
    // A pad key pressed leaves the focus in its box.
    pad.addEventListener('mousedown', function (event) { event.preventDefault(); });
    pad.addEventListener('click', function (event) {
      var button = event.target.closest('button');
      if (button) typeKey(button.id === 'erase' ? 'erase' : button.getAttribute('data-digit'));
    });
    $('check').addEventListener('click', check);
    $('next').addEventListener('click', next);
    $('again').addEventListener('click', again);
    $('save').addEventListener('click', save);
    document.addEventListener('keydown', function (event) {
      if (event.isComposing) return;
      if (event.key === 'Enter' && (state === 'answering' || state === 'answered')) {
        event.preventDefault();
        if (state === 'answering') check(); else next();
      } else if (state === 'answering' && !isBox(document.activeElement)) {
        if (/^[0-9]$/.test(event.key)) {
          event.preventDefault();
          typeKey(event.key);
        } else if (event.key === 'Backspace') {
          event.preventDefault();
          typeKey('erase');
        }
      }
    });
    window.addEventListener('resize', function () { if (state !== 'done') fitSum(); });
  }

  function fail(text) {
    $('message').textContent = text;
    $('message').hidden = false;
  }

  createVestroEngine().ready.then(function (module) {
    engine = module;
    api = {
      texts: engine.cwrap('vestro_texts', 'string', []),
      open: engine.cwrap('vestro_open', 'string', ['string']),
      restart: engine.cwrap('vestro_restart', null, []),
      screen: engine.cwrap('vestro_screen', 'string', []),
      check: engine.cwrap('vestro_check', 'string', ['string', 'string', 'string', 'number']),
      next: engine.cwrap('vestro_next', null, []),
      csv: engine.cwrap('vestro_result_csv', 'number', []),
      csvSize: engine.cwrap('vestro_result_size', 'number', []),
      timeTaken: engine.cwrap('vestro_time_taken', 'string', ['number'])
    };
    texts = JSON.parse(api.texts());
    fillTexts();
    opening = JSON.parse(api.open($('request').textContent));
    if (!opening.ok) {
      fail(opening.message);
      return;
    }
    document.title = opening.title;
    $('title').textContent = opening.title;
    connect();
    start();
  });
})();
