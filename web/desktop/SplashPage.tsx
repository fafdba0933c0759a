// Being built.
export default function SplashPage() {
  return null;
}
