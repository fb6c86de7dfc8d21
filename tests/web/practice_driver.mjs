// Drives the practice page in Debian's chromium for the browser tests and
// the screenshots: writes a page with practice_fixture (as the programs
// write it), opens it from file://, and answers as a pupil does, on the
// number pad or the keyboard. The answers are worked out here from the
// problem on screen, apart from the engine.
import { execFileSync } from 'node:child_process';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

// Debian's chromium (VESTRO_CHROMIUM names another), headless; without its
// sandbox when run as root, which it refuses otherwise.
export function launch() {
  const args = process.getuid && process.getuid() === 0 ? ['--no-sandbox'] : [];
  return puppeteer.launch({ executablePath: process.env.VESTRO_CHROMIUM || '/usr/bin/chromium',
                            headless: true, args });
}

// The request's flags, for practice_fixture and vestro-cli alike.
function flags(request) {
  const out = ['--step', request.step, '--pick', String(request.pick), '--seed', String(request.seed)];
  for (const [flag, value] of Object.entries(request.limits || {})) out.push(flag, String(value));
  return out;
}

// The PROBLEM fields of `vestro-cli problems` for the same request: its
// lines after the heading, "ID,PROBLEM,ANSWER,OTHER".
export function problemsOf(cli, request) {
  return execFileSync(cli, ['problems', ...flags(request)], { encoding: 'utf8' })
    .split('\n').filter((line) => line !== '' && !line.startsWith('#'))
    .map((line) => line.split(',')[1]);
}

// Writes the page of request into folder with fixture and opens it in a new
// tab of browser at the given size, recording every request the tab makes
// and every error of its script; resolves once the first problem is on
// screen.
export async function open(browser, fixture, folder, request, viewport = { width: 1024, height: 768 }) {
  const file = path.join(folder, `page-${request.step}-${request.seed}-${viewport.width}.html`);
  execFileSync(fixture, [file, ...flags(request)]);
  const page = await browser.newPage();
  const requests = [];
  const errors = [];
  page.on('request', (r) => requests.push(r.url()));
  page.on('pageerror', (e) => errors.push(e.message));
  await page.setViewport(viewport);
  const url = 'file://' + file;
  await page.goto(url);
  await page.waitForSelector('#problem[data-problem]');
  return { page, requests, errors, url, file };
}

// --- Fractions, apart from the engine -----------------------------------

function gcd(a, b) { return b === 0n ? a : gcd(b, a % b); }

function reduced([n, d]) {
  const g = gcd(n < 0n ? -n : n, d);
  return [n / g, d / g];
}

// "3 1/5 - 1 3/5" (or with × and ÷) worked left to right, sums and
// differences over the least common denominator; in lowest terms unless
// reduce is false (grades 3 and 4 leave the answer over the problem's
// denominator).
export function valueOf(text, reduce = true) {
  const tokens = text.split(' ');
  const terms = [];
  const ops = [];
  for (let k = 0; k < tokens.length; k++) {
    const token = tokens[k];
    if (['+', '-', '×', '÷'].includes(token)) { ops.push(token); continue; }
    let value;
    if (token.includes('/')) {
      const [n, d] = token.split('/').map(BigInt);
      value = [n, d];
    } else {
      value = [BigInt(token), 1n];
      if (k + 1 < tokens.length && tokens[k + 1].includes('/')) {
        const [n, d] = tokens[++k].split('/').map(BigInt);
        value = [value[0] * d + n, d];
      }
    }
    terms.push(value);
  }
  let [n, d] = terms[0];
  ops.forEach((op, k) => {
    const [m, e] = terms[k + 1];
    const common = d / gcd(d, e) * e;
    if (op === '+') [n, d] = [n * (common / d) + m * (common / e), common];
    else if (op === '-') [n, d] = [n * (common / d) - m * (common / e), common];
    else if (op === '×') [n, d] = reduced([n * m, d * e]);
    else [n, d] = reduced([n * e, d * m]);
  });
  return reduce ? reduced([n, d]) : [n, d];
}

// The answer typed as [whole, numerator, denominator].
export function mixedAnswer(text) {
  const [n, d] = valueOf(text);
  if (n % d === 0n) return [String(n / d), '', ''];
  const whole = n / d;
  return [whole === 0n ? '' : String(whole), String(n % d), String(d)];
}

export function improperAnswer(text) {
  const [n, d] = valueOf(text);
  return n % d === 0n ? [String(n / d), '', ''] : ['', String(n), String(d)];
}

// The value again, not in lowest terms.
export function unreducedAnswer(text) {
  const [n, d] = valueOf(text);
  return ['', String(2n * n), String(2n * d)];
}

export function wrongAnswer(text) {
  const [n, d] = valueOf(text);
  return [String(n / d + 7n), '', ''];
}

// --- The page, as a pupil uses it --------------------------------------

export const boxIds = ['whole', 'numerator', 'denominator'];

export async function problemOnScreen(page) {
  return page.$eval('#problem', (e) => e.getAttribute('data-problem'));
}

// Types an answer with the on-screen pad: a tap on each box, then its digits.
export async function typeWithPad(page, answer) {
  for (let k = 0; k < 3; k++) {
    if (answer[k] === '') continue;
    await page.click('#' + boxIds[k]);
    for (const digit of answer[k]) await page.click(`#pad [data-digit="${digit}"]`);
  }
}

// Types an answer on the keyboard, moving between the boxes with Tab.
export async function typeWithKeys(page, answer) {
  await page.focus('#whole');
  for (let k = 0; k < 3; k++) {
    await page.keyboard.type(answer[k]);
    if (k < 2) await page.keyboard.press('Tab');
  }
}

export async function status(page) {
  return page.$eval('[role="status"]', (e) => e.textContent);
}

// Checks with the button (or Enter) and waits for the verdict.
export async function check(page, { enter = false } = {}) {
  if (enter) await page.keyboard.press('Enter');
  else await page.click('#check');
  await page.waitForFunction(() => document.querySelector('[role="status"]').textContent !== '');
  return status(page);
}

export async function next(page) {
  const before = await page.evaluate(() => document.querySelector('#progress').textContent);
  await page.click('#next');
  await page.waitForFunction((text) => document.querySelector('#progress').textContent !== text ||
                             !document.querySelector('#done').hidden, {}, before);
}

export async function answer(page, typed) {
  await typeWithPad(page, typed);
  return check(page);
}

export async function finished(page) {
  return page.$eval('#done', (e) => !e.hidden);
}
