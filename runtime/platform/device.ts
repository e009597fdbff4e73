// Phone and tablet detection: such devices have no window to make full screen and nothing to quit.

const MOBILE_AGENTS = ['iPhone', 'iPad', 'iPod', 'Android'];

/** A user agent naming a phone or tablet, or a device with more than one touch point. */
export function isPhoneOrTablet(nav: Pick<Navigator, 'userAgent' | 'maxTouchPoints'> = navigator): boolean {
  const agent = nav.userAgent ?? '';
  return MOBILE_AGENTS.some((name) => agent.includes(name)) || (nav.maxTouchPoints ?? 0) > 1;
}
