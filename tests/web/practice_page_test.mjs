// The practice page in Debian's chromium, driven by puppeteer-core, opened
// from file:// as a pupil's tablet opens it (practice_driver.mjs).
//   node practice_page_test.mjs FIXTURE VESTRO-CLI [NAME]
// runs every test, or the one named (ctest runs one a process); the
// environment's VESTRO_CHROMIUM names the browser.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import * as driver from './practice_driver.mjs';
import {
  answer, boxIds, check, finished, improperAnswer, mixedAnswer, next, problemOnScreen,
  typeWithKeys, typeWithPad, unreducedAnswer, valueOf, wrongAnswer,
} from './practice_driver.mjs';

const [fixture, cli, only] = process.argv.slice(2);
let browser;
let folder;

before(async () => {
  folder = fs.mkdtempSync(path.join(os.tmpdir(), 'vestro-practice-'));
  browser = await driver.launch();
});

after(async () => {
  if (browser) await browser.close();
  fs.rmSync(folder, { recursive: true, force: true });
});

// The page of request in a new tab (practice_driver.mjs's open).
function open(request, viewport) {
  return driver.open(browser, fixture, folder, request, viewport);
}

function problemsOf(request) { return driver.problemsOf(cli, request); }

// --- The tests ---------------------------------------------------------

const names = [];
function pageTest(name, body) {
  names.push(name);
  if (only === undefined || only === name) test(name, body);
}
process.on('beforeExit', () => {
  if (only !== undefined && !names.includes(only)) {
    console.error(`no test named ${only}`);
    process.exitCode = 1;
  }
});

const steps = [
  { step: '4-6', pick: 10, seed: 7 },
  { step: '3-1', pick: 5, seed: 1, limits: { '--denom-max': 12 } },
  { step: '5-2', pick: 8, seed: 123456789012 },
  { step: '5-7', pick: 6, seed: 3 },
];

pageTest('ProblemsAreThePickOfTheSameRequest', async () => {
  for (const request of steps) {
    const { page } = await open(request);
    const shown = [];
    const expected = problemsOf(request);
    for (let k = 0; k < expected.length; k++) {
      const text = await problemOnScreen(page);
      shown.push(text);
      assert.equal(await answer(page, mixedAnswer(text)), 'せいかい！', text);
      await next(page);
    }
    assert.deepEqual(shown, expected, request.step);
    assert.ok(await finished(page));
    await page.close();
  }
});

pageTest('MixedNumberAndImproperFractionAreBothRight', async () => {
  const { page, errors } = await open(steps[0]);
  const first = await problemOnScreen(page);
  assert.equal(await page.$eval('#problem', (e) => e.getAttribute('aria-label')),
               first.replace(/(\d+) (\d+)\/(\d+)/g, '$1と$3ぶんの$2').replace(/(\d+)\/(\d+)/g, '$2ぶんの$1')
                 .replace(' - ', ' ひく '));
  await typeWithPad(page, mixedAnswer(first));
  assert.equal(await check(page), 'せいかい！');
  assert.ok(await page.$eval('#check', (e) => e.hidden));
  assert.equal(await page.$eval('#next', (e) => e.textContent), 'つぎへ');
  await next(page);
  const second = await problemOnScreen(page);
  assert.notEqual(second, first);
  await typeWithKeys(page, improperAnswer(second));
  assert.equal(await check(page, { enter: true }), 'せいかい！');
  assert.deepEqual(errors, []);
  await page.close();
});

pageTest('BoxesAndButtonsHaveTheirNames', async () => {
  const { page } = await open(steps[0]);
  const labels = await page.$$eval('input', (inputs) => inputs.map((e) => e.getAttribute('aria-label')));
  assert.deepEqual(labels, ['整数', '分子', '分母']);
  assert.equal(await page.$eval('#check', (e) => e.textContent), 'こたえあわせ');
  assert.equal(await page.$eval('#problem', (e) => e.getAttribute('data-problem')),
               problemsOf(steps[0])[0]);
  const snapshot = await page.accessibility.snapshot();
  const names = [];
  (function walk(n) { names.push(n.name); (n.children || []).forEach(walk); })(snapshot);
  assert.ok(names.includes('整数') && names.includes('分子') && names.includes('分母'), names.join('|'));
  await page.close();
});

pageTest('WrongAnswerShowsTheAnswerAndTheWorking', async () => {
  const { page } = await open(steps[0]);
  const text = await problemOnScreen(page);
  assert.equal(await answer(page, wrongAnswer(text)), 'ざんねん');
  assert.ok(await page.$eval('#feedback', (e) => !e.hidden));
  const [w, n, d] = mixedAnswer(text);
  const correct = await page.$eval('#correct', (e) => e.textContent);
  assert.ok(correct.startsWith(w + n + d), correct);
  const rows = await page.$$eval('#working > .expr', (rows) => rows.map((r) => r.textContent));
  assert.ok(rows.length >= 1);
  assert.ok(rows[rows.length - 1].endsWith(w + n + d), rows.join(' | '));
  assert.ok(await page.$eval('#whole', (e) => e.readOnly));
  await next(page);
  assert.ok(await page.$eval('#feedback', (e) => e.hidden));
  await page.close();
});

pageTest('UnreducedAnswerInGradeFiveKeepsTheProblem', async () => {
  const { page } = await open({ step: '5-2', pick: 4, seed: 11 });
  const text = await problemOnScreen(page);
  assert.equal(await answer(page, unreducedAnswer(text)), '約分できます');
  assert.equal(await problemOnScreen(page), text);
  assert.ok(await page.$eval('#check', (e) => !e.hidden));
  assert.ok(await page.$eval('#next', (e) => e.hidden));
  for (const id of boxIds) await page.$eval('#' + id, (e) => { e.value = ''; });
  assert.equal(await answer(page, improperAnswer(text)), 'せいかい！');
  await next(page);
  assert.equal(await page.$eval('#progress', (e) => e.textContent), '2 / 4');
  await page.close();
});

pageTest('MissedProblemComesBackOnceAtTheEnd', async () => {
  const { page } = await open({ step: '4-6', pick: 3, seed: 5 });
  const missed = await problemOnScreen(page);
  assert.equal(await answer(page, wrongAnswer(missed)), 'ざんねん');
  await next(page);
  for (let k = 0; k < 2; k++) {
    assert.ok(await page.$eval('#banner', (e) => e.hidden));
    assert.equal(await answer(page, mixedAnswer(await problemOnScreen(page))), 'せいかい！');
    await next(page);
  }
  assert.equal(await problemOnScreen(page), missed);
  assert.equal(await page.$eval('#banner', (e) => e.hidden ? '' : e.textContent),
               'まちがえた もんだいを もういちど');
  assert.equal(await page.$eval('#progress', (e) => e.textContent), '1 / 1');
  assert.equal(await answer(page, wrongAnswer(missed)), 'ざんねん');
  await next(page);
  assert.ok(await finished(page));
  await page.close();
});

pageTest('LastScreenGivesScoreTimeAndMissed', async () => {
  const { page } = await open(steps[0]);
  const missed = [];
  for (let k = 0; k < 10; k++) {
    const text = await problemOnScreen(page);
    if (k === 2 || k === 6) missed.push(text);
    await answer(page, missed.includes(text) ? wrongAnswer(text) : mixedAnswer(text));
    await next(page);
  }
  for (const text of missed) {
    assert.equal(await problemOnScreen(page), text);
    await answer(page, mixedAnswer(text));
    await next(page);
  }
  assert.ok(await finished(page));
  assert.equal(await page.$eval('#score', (e) => e.textContent), '10問中8問せいかい');
  assert.match(await page.$eval('#time', (e) => e.textContent), /^かかった時間 (\d+分)?\d+びょう$/);
  const listed = await page.$$eval('#missed li', (items) => items.map((i) => i.textContent));
  assert.equal(listed.length, 2);
  missed.forEach((text, k) => {
    const [w, n, d] = mixedAnswer(text);
    assert.ok(listed[k].endsWith('＝' + w + n + d), listed[k]);
  });
  await page.click('#again');
  await page.waitForFunction(() => document.querySelector('#done').hidden);
  assert.equal(await problemOnScreen(page), problemsOf(steps[0])[0]);
  assert.equal(await page.$eval('#progress', (e) => e.textContent), '1 / 10');
  await page.close();
});

pageTest('NoRequestLeavesThePageAndNothingIsKept', async () => {
  const { page, requests, url, errors } = await open({ step: '4-6', pick: 2, seed: 9 });
  for (let k = 0; k < 3 && !(await finished(page)); k++) {
    const text = await problemOnScreen(page);
    await answer(page, k === 0 ? wrongAnswer(text) : mixedAnswer(text));
    await next(page);
  }
  assert.ok(await finished(page));
  await page.click('#save');
  await new Promise((resolve) => setTimeout(resolve, 500));
  assert.deepEqual(requests.filter((r) => !r.startsWith('blob:')), [url]);
  const kept = await page.evaluate(() => [localStorage.length, sessionStorage.length, document.cookie]);
  assert.deepEqual(kept, [0, 0, '']);
  assert.deepEqual(errors, []);
  await page.close();
});

pageTest('ResultFileIsACsvWithAByteOrderMark', async () => {
  const downloads = fs.mkdtempSync(path.join(folder, 'downloads-'));
  const session = await browser.target().createCDPSession();
  await session.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
  const request = { step: '4-6', pick: 3, seed: 21 };
  const { page } = await open(request);
  const texts = problemsOf(request);
  const wrong = wrongAnswer(texts[1]);
  await answer(page, mixedAnswer(texts[0]));
  await next(page);
  await answer(page, wrong);
  await next(page);
  await answer(page, improperAnswer(texts[2]));
  await next(page);
  await answer(page, mixedAnswer(texts[1]));
  await next(page);
  assert.ok(await finished(page));
  await page.click('#save');
  const file = path.join(downloads, 'practice-4-6.csv');
  for (let k = 0; k < 50 && !fs.existsSync(file); k++) await new Promise((r) => setTimeout(r, 100));
  const bytes = fs.readFileSync(file);
  assert.deepEqual([...bytes.subarray(0, 3)], [0xef, 0xbb, 0xbf]);
  const lines = bytes.subarray(3).toString('utf8').split('\r\n');
  assert.equal(lines.pop(), '');
  assert.equal(lines[0], '番号,問題,答え,書いた答え,回数,秒,結果');
  const term = ([w, n, d]) => (n === '' ? w : (w === '' ? '' : w + ' ') + n + '/' + d);
  // Grade 4 writes the answer over the problem's denominator.
  const forms = (text) => {
    const [n, d] = valueOf(text, false);
    if (n % d === 0n) return String(n / d);
    const improper = n + '/' + d;
    return n < d ? improper : (n / d) + ' ' + (n % d) + '/' + d + '、' + improper;
  };
  const rows = [
    [texts[0], term(mixedAnswer(texts[0])), 1, '○'],
    [texts[1], term(wrong) + '、' + term(mixedAnswer(texts[1])), 2, '×'],
    [texts[2], term(improperAnswer(texts[2])), 1, '○'],
  ];
  assert.equal(lines.length, 4);
  rows.forEach(([text, given, tries, result], k) => {
    const pattern = new RegExp('^' + (k + 1) + ',' + text.replace(/[/+]/g, '\\$&') +
                               ',"=""' + forms(text) + '""","=""' + given + '""",' + tries +
                               ',\\d+,' + result + '$');
    assert.match(lines[k + 1], pattern);
  });
  await page.close();
  await session.detach();
});

pageTest('FitsATabletEitherWayWithLargeTargets', async () => {
  for (const viewport of [{ width: 1024, height: 768 }, { width: 768, height: 1024 }]) {
    const { page } = await open({ step: '5-7', pick: 2, seed: 4 }, viewport);
    const text = await problemOnScreen(page);
    await answer(page, wrongAnswer(text));
    const boxes = await page.$$eval('button:not([hidden]), input', (elements) =>
      elements.filter((e) => e.offsetParent !== null).map((e) => {
        const r = e.getBoundingClientRect();
        return { id: e.id || e.textContent, left: r.left, top: r.top, right: r.right, bottom: r.bottom };
      }));
    assert.equal(boxes.length, 15, JSON.stringify(boxes));  // 3 boxes, 11 keys, つぎへ
    for (const b of boxes) {
      assert.ok(b.right - b.left >= 44 && b.bottom - b.top >= 44, `${b.id} is small: ${JSON.stringify(b)}`);
      assert.ok(b.left >= 0 && b.top >= 0 && b.right <= viewport.width && b.bottom <= viewport.height,
                `${b.id} is outside ${viewport.width}x${viewport.height}: ${JSON.stringify(b)}`);
    }
    const overflow = await page.evaluate(() => [document.documentElement.scrollWidth, window.innerWidth]);
    assert.ok(overflow[0] <= overflow[1], String(overflow));
    await page.close();
  }
});
