// Being built.
export default function LoginScreen() {
  return null;
}
